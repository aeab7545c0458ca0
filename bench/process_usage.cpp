/*
 * Reads resource figures of the running process from getrusage, /proc/self/statm and the
 * allocator, and converts them to MiB or seconds; each call takes a fresh reading and keeps no
 * state.
 */
#include "bench/process_usage.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace bench {
namespace {

constexpr double KIB_PER_MIB = 1024;
constexpr double BYTES_PER_MIB = 1024.0 * 1024.0;

double Seconds(const timeval& time) {
    constexpr double MICROSECONDS = 1e6;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / MICROSECONDS;
}

}  // namespace

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts the peak in KiB.
    return static_cast<double>(usage.ru_maxrss) / KIB_PER_MIB;
}

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The second field is the resident set in pages: 25600 pages of 4096 bytes give 100 MiB. If
    // the file cannot be read, the result is 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / BYTES_PER_MIB;
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double ThreadCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double HeapInUseMiB() {
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out blocks that malloc maps separately; hblkhd adds them, so large buffers
    // count too.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / BYTES_PER_MIB;
}

}  // namespace bench
