#pragma once
/// What this process has used of the machine, as the kernel counts it.
namespace bench {

/// The largest resident set so far, in MiB.
double PeakResidentMiB();
/// The resident set now, in MiB.
double ResidentMiB();
/// Processor time of every thread of the process, user and system, in seconds.
double ProcessCpuSeconds();

}  // namespace bench
