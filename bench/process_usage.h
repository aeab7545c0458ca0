#pragma once
/// What this process has used of the machine, as the kernel counts it.
namespace bench {

/// The largest resident set so far, in MiB.
double PeakResidentMiB();
/// The resident set now, in MiB.
double ResidentMiB();
/// Processor time of every thread of the process, user and system, in seconds.
double ProcessCpuSeconds();
/// Processor time of the calling thread alone, in seconds.
double ThreadCpuSeconds();
/// What the program holds of the allocator's heap now, in MiB.
double HeapInUseMiB();

}  // namespace bench
