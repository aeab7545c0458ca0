/*
 * Supplies calendar times and random numbers. Both clocks share FromTm and differ in the zone:
 * SystemClock uses the machine's, ManualClock adds its offset and reads the sum as UTC.
 */
#include "platform/device.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

LocalTime FromTm(const std::tm& tm) {
    // C counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

}  // namespace

std::int64_t SystemClock::UnixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime SystemClock::Local(std::int64_t unixSeconds) const {
    const std::time_t time = unixSeconds;
    std::tm tm{};
    localtime_r(&time, &tm);
    return FromTm(tm);
}

LocalTime ManualClock::Local(std::int64_t unixSeconds) const {
    const std::time_t time = unixSeconds + offset_;
    std::tm tm{};
    gmtime_r(&time, &tm);
    return FromTm(tm);
}

int Random::Range(int from, int to) {
    if (to <= from) return from;
    // The distribution includes both ends, hence to - 1.
    return std::uniform_int_distribution<int>(from, to - 1)(engine_);
}

float Random::Range(float from, float to) {
    if (to <= from) return from;
    // Inclusive of both ends, as the game's odds expect.
    const double unit = static_cast<double>(engine_() >> 11) / static_cast<double>((1ULL << 53) - 1);
    return from + static_cast<float>(unit) * (to - from);
}

}  // namespace platform
