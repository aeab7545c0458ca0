// Grants limited per calendar day of the server's machine: the daily bonus, the task reward and the wheel.
#include <gtest/gtest.h>

#include "server/server_fixture.h"

namespace server::testing {
namespace {

// Checks grants that renew when the local date changes, by moving the fixture's clock instead of
// waiting. A typical test takes a grant, jumps with ToJustBeforeMidnight to the last second of the
// day to see it refused, then advances one second to see it given again. Requests in a test act on
// the same account, so its expected balances build on one another and the order of the calls
// matters.
class Daily : public ServerFixture {
  protected:
    /// Moves the clock to a second before the local midnight that follows.
    void ToJustBeforeMidnight() {
        // Adding the zone offset makes whole multiples of 24 hours fall on local midnights instead
        // of UTC ones.
        const std::int64_t now = clock.UnixSeconds() + ZONE_SECONDS;
        // With a zone of 10800 seconds and a UTC time of 79200, now is 90000, which is one whole
        // day, so the next midnight is 2 * 86400 - 10800 = 162000 in UTC. At midnight exactly, the
        // + 1 picks the one a day later.
        const std::int64_t nextMidnight = (now / (24 * HOUR) + 1) * (24 * HOUR) - ZONE_SECONDS;
        clock.Advance(static_cast<double>(nextMidnight - 1 - clock.UnixSeconds()));
    }
};

TEST_F(Daily, TheDailyBonusIsGoldOrAMagicCardOnceADayByTheLocalDate) {
    const Device device = NewPlayer();
    EXPECT_EQ(Read(device.Gold("give_gold_day_bonus"))["gold"], "35");
    ToJustBeforeMidnight();
    EXPECT_EQ(Read(device.Gold("give_gold_day_bonus"))["result"], "refused");
    EXPECT_EQ(Read(device.Query("give", {{"target", "buy_booster_back"}}))["result"], "refused");
    clock.Advance(1);
    // The card and the gold are two forms of one bonus: taking the card today makes the gold
    // refused on the next line.
    EXPECT_EQ(Read(device.Query("give", {{"target", "buy_booster_back"}}))["magic_c0"], "2");
    EXPECT_EQ(Read(device.Gold("give_gold_day_bonus"))["result"], "refused");
    EXPECT_EQ(Gold(device), 35);
}

TEST_F(Daily, TheTaskRewardIsPaidOnceADay) {
    const Device device = NewPlayer();
    // The reward is 9 gold: 30 becomes 39 today and 48 tomorrow.
    EXPECT_EQ(Read(device.Gold("give_gold_daylyReward"))["gold"], "39");
    ToJustBeforeMidnight();
    EXPECT_EQ(Read(device.Gold("give_gold_daylyReward"))["result"], "refused");
    clock.Advance(1);
    EXPECT_EQ(Read(device.Gold("give_gold_daylyReward"))["gold"], "48");
}

TEST_F(Daily, LimitsCountPerAccount) {
    const Device first = NewPlayer();
    const Device second = NewPlayer();
    EXPECT_EQ(Read(first.Gold("give_gold_day_bonus"))["gold"], "35");
    EXPECT_EQ(Read(second.Gold("give_gold_day_bonus"))["gold"], "35");
}

// The first spin is free and gives a card. Two paid spins at 15 each bring 30 down to 0, and each
// then wins 18, so the balance reads 18 and 36. With both used, the next spin is refused until the
// date changes, when a free one adds 9 for 45.
TEST_F(Daily, TheWheelGivesOnePrizeADayAndOneForEachPaidSpin) {
    const Device device = NewPlayer();
    EXPECT_EQ(Read(device.Wheel("wheel_booster_next"))["magic_c1"], "2");
    const auto second = Read(device.Wheel("wheel_gold_2"));
    EXPECT_EQ(second.at("result"), "refused");
    EXPECT_EQ(second.at("gold"), "30");
    EXPECT_EQ(Read(device.Gold("buy_spin_wheel"))["result"], "wheel");
    EXPECT_EQ(Read(device.Gold("buy_spin_wheel"))["result"], "wheel");
    EXPECT_EQ(Read(device.Wheel("wheel_gold_2"))["gold"], "18");
    ToJustBeforeMidnight();
    EXPECT_EQ(Read(device.Wheel("wheel_gold_2"))["gold"], "36");
    EXPECT_EQ(Read(device.Wheel("wheel_gold_2"))["result"], "refused");
    clock.Advance(1);
    EXPECT_EQ(Read(device.Wheel("wheel_gold_1"))["gold"], "45");
}

TEST_F(Daily, TheWheelRefusesWhatNoSectorGives) {
    const Device device = NewPlayer();
    for (const char* lot : {"wheel_free_spin", "wheel_gold_3", "wheel_AppStore_gold_1", ""}) {
        SCOPED_TRACE(lot);
        EXPECT_EQ(Read(device.Wheel(lot))["result"], "refused");
    }
    // Here the data was not encrypted by Data, and the reply is still a readable refusal instead
    // of an empty body.
    EXPECT_EQ(Read(device.Query("wheel", {{"data", "garbage"}}))["result"], "refused");
    // The refusals used up nothing.
    EXPECT_EQ(Read(device.Wheel("wheel_gold_1"))["gold"], "39");
}

}  // namespace
}  // namespace server::testing
