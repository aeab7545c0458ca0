/*
 * Checks that RestartDate clears the four daily counters when the device's local date differs from
 * the stored one, and leaves them alone while it is the same. The fixture writes a first-run
 * record; the reset tests then set a manual clock, raise the counters, move the clock and call
 * RestartDate again. Counters reads the live fields and StoredCounters the saved record, so a
 * reset that misses either side can be seen.
 */
#include <gmock/gmock.h>

#include "core/player/short_date.h"
#include "player_fixture.h"

namespace core {
namespace {

/// 2024-03-07 23:59:30 UTC.
constexpr std::int64_t BEFORE_MIDNIGHT = 1709855970;

class DailyReset : public testing::PlayerTest {
  protected:
    DailyReset() { player().WriteFirstRun(); }

    void TakeEverythingToday() {
        player().SaveCounterRewardedVideo(3);
        player().SaveLifeRewardedVideo(5);
        player().SaveCounterDayBonus(1);
        player().SaveCounterSpinWheel(1);
        player().SaveCounterAction(1);
    }
    std::array<int, 4> Counters() const {
        const SocialManager& p = *SocialManager::Instance;
        return {p.counter_rewarded_video, p.life_rewarded_video, p.counter_day_bonus, p.counter_spin_wheel};
    }
    std::array<std::string, 4> StoredCounters() const {
        return {StoredValue(SocialManager::groupVarsZPPKey, "counter_rewarded_video"),
                StoredValue(SocialManager::groupVarsZPPKey, "life_rewarded_video"),
                StoredValue(SocialManager::groupVarsZPPKey, "counter_day_bonus"),
                StoredValue(SocialManager::groupVarsZPPKey, "counter_spin_wheel")};
    }
    void SetClock(std::int64_t unixSeconds, int utcOffset = 0) {
        // Replaces the whole clock, offset included, so a test that gives no offset runs on UTC.
        clock = platform::ManualClock(static_cast<double>(unixSeconds), utcOffset);
    }
};

TEST_F(DailyReset, ShortDatesHaveNoLeadingZeros) {
    EXPECT_EQ(ShortDate({.year = 2024, .month = 3, .day = 7}), "3/7/2024");
    EXPECT_EQ(ShortDate({.year = 2025, .month = 12, .day = 31}), "12/31/2025");
}

// The first-run record holds today=empty, which matches no date, so the first call resets. The
// second finds 3/7/2024 already stored and keeps 3, 5, 1 and 1.
TEST_F(DailyReset, AFreshInstallResetsOnceAndStoresToday) {
    SetClock(BEFORE_MIDNIGHT);
    TakeEverythingToday();
    player().RestartDate();
    EXPECT_EQ(Counters(), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(StoredCounters(), (std::array<std::string, 4>{"0", "0", "0", "0"}));
    EXPECT_EQ(player().start_date, "3/7/2024");
    EXPECT_EQ(StoredValue(SocialManager::groupVarsZPPKey, "today"), "3/7/2024");
    // The promotion popup mark is not a daily counter.
    EXPECT_EQ(player().counter_action, 1);

    TakeEverythingToday();
    player().RestartDate();
    EXPECT_EQ(Counters(), (std::array{3, 5, 1, 1}));
}

TEST_F(DailyReset, TheCountersStartAgainAfterLocalMidnight) {
    SetClock(BEFORE_MIDNIGHT);
    player().RestartDate();
    TakeEverythingToday();
    // 23:59:59, still the stored day; the two seconds added further on make it 00:00:01 on 3/8.
    clock.Advance(29);
    player().RestartDate();
    EXPECT_EQ(Counters(), (std::array{3, 5, 1, 1}));

    clock.Advance(2);
    player().RestartDate();
    EXPECT_EQ(Counters(), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(StoredValue(SocialManager::groupVarsZPPKey, "today"), "3/8/2024");
}

TEST_F(DailyReset, TheDayIsTheDevicesLocalOneAndADateSetBackCountsAsNew) {
    constexpr int THREE_HOURS_EAST = 3 * 3600;
    // The clock reads 20:59:30 UTC, which three hours east is 23:59:30 on 3/7.
    SetClock(BEFORE_MIDNIGHT - 3 * 3600, THREE_HOURS_EAST);
    player().RestartDate();
    EXPECT_EQ(player().start_date, "3/7/2024");
    TakeEverythingToday();
    clock.Advance(31);  // still 3/7 in UTC, already 3/8 on the device
    player().RestartDate();
    EXPECT_EQ(player().start_date, "3/8/2024");
    EXPECT_EQ(Counters(), (std::array{0, 0, 0, 0}));

    TakeEverythingToday();
    // From 3/8 back to 3/6: a date only has to differ from the stored one to cause a reset, not to
    // be later.
    clock.Advance(-2 * 86400);
    player().RestartDate();
    EXPECT_EQ(player().start_date, "3/6/2024");
    EXPECT_EQ(Counters(), (std::array{0, 0, 0, 0}));
}

}  // namespace
}  // namespace core
