#pragma once
/// The device's own state and facts: the wall clock and local calendar, random numbers, reachability, and what
/// the app knows of itself. Each has a real backend and one that a test or the headless driver sets by hand,
/// so that a run with a seed and a start time repeats exactly.
#include <cstdint>
#include <random>
#include <string>

namespace platform {

/// A local calendar date and time of day.
struct LocalTime {
    int year = 1970, month = 1, day = 1;  // month 1 to 12
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;  // 0 Sunday to 6 Saturday
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual std::int64_t UnixSeconds() const = 0;
    /// The local calendar at a Unix time, in the device's time zone.
    virtual LocalTime Local(std::int64_t unixSeconds) const = 0;
    LocalTime Now() const { return Local(UnixSeconds()); }
};

/// The machine's clock and time zone.
class SystemClock : public WallClock {
  public:
    std::int64_t UnixSeconds() const override;
    LocalTime Local(std::int64_t unixSeconds) const override;
};

/// A clock that the frame loop advances and a driver can move either way; it reads the calendar in UTC
/// unless given an offset, so runs repeat on any machine.
class ManualClock : public WallClock {
  public:
    explicit ManualClock(double startUnixSeconds, int utcOffsetSeconds = 0)
        : now_(startUnixSeconds), offset_(utcOffsetSeconds) {}
    std::int64_t UnixSeconds() const override { return static_cast<std::int64_t>(now_); }
    LocalTime Local(std::int64_t unixSeconds) const override;
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_;
    int offset_;
};

/// Uniform random numbers from one seeded source.
class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    /// A whole number from `from` up to but not including `to`; `from` when the range is empty.
    int Range(int from, int to);
    /// A float from `from` to `to` inclusive.
    float Range(float from, float to);
    /// A float from 0 to 1 inclusive.
    float Value() { return Range(0.f, 1.f); }
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

  private:
    std::mt19937_64 engine_;
};

/// Whether the device reports a way to the internet.
class Reachability {
  public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() const = 0;
};

class FixedReachability : public Reachability {
  public:
    explicit FixedReachability(bool reachable) : reachable_(reachable) {}
    bool IsReachable() const override { return reachable_; }
    void Set(bool reachable) { reachable_ = reachable; }

  private:
    bool reachable_;
};

/// What the app knows of itself and of the device.
struct AppInfo {
    std::string version;         // must read as a number
    std::string platform;        // the platform's name in requests: "android" or "ios"
    std::string applicationId;   // for store links
    std::string systemLanguage;  // the device's language name, "English", "Russian", or "" when unknown
};

}  // namespace platform
