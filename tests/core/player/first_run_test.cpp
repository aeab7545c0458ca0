/*
 * Pins down what a new player has after WriteFirstRun: three records of name=value pairs joined by
 * semicolons, the separate profile keys and the shop tables. The fixture writes the first run once
 * for each test, and each test compares one part. The records are compared as whole strings, so a
 * changed name, order or value fails.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "player_fixture.h"

namespace core {
namespace {

class FirstRun : public testing::PlayerTest {
  protected:
    FirstRun() { player().WriteFirstRun(); }
};

TEST_F(FirstRun, GroupRecordHoldsExactlyTheNamesOrderAndValuesOfANewPlayer) {
    EXPECT_EQ(Stored(SocialManager::groupVarsZPPKey),
              "gold=0;best_position=-1;life=5;life_time=0;tutorialLevel=0;story=-1;musicOn=1;soundOn=1;cartoon=1;"
              "isPayment=0;Code1=0;Message1=empty;Image1=empty;Koef1=1;Code2=0;Message2=empty;Image2=empty;Koef2=1;"
              "location=1;next_level=1;life_rewarded_video=0;counter_rewarded_video=0;counter_day_bonus=0;"
              "counter_spin_wheel=0;counter_action=0;today=empty");
}

TEST_F(FirstRun, StarsAndPointsRecordPairsEveryLevelAfterTheTwoUnnumberedNames) {
    std::string expected = "Points=-1;Stars=-1";
    // Each level adds its stars before its points, as in ;Stars1=0;Points1=0, the reverse of the
    // unnumbered pair at the front.
    for (int n = 1; n <= SocialManager::LEVEL_COUNT; ++n)
        expected += fmt::format(";Stars{0}=0;Points{0}=0", n);
    EXPECT_EQ(Stored(SocialManager::starsAndPointsZPPKey), expected);
    // The text above follows LEVEL_COUNT, so this fixed number guards the count itself: 2
    // unnumbered names plus 2 for each of 500 levels.
    EXPECT_EQ(SocialManager::StringToDic(expected).size(), 1002u);
}

TEST_F(FirstRun, MagicRecordGroupsTheFourCardsThenTheBoosters) {
    EXPECT_EQ(Stored(SocialManager::magicCardAndBoostersZPPKey),
              "MagicLot0=buy_booster_back;MagicCards0=1;MagicPrice0=12;FirstMagic0=0;"
              "MagicLot1=buy_booster_next;MagicCards1=1;MagicPrice1=12;FirstMagic1=0;"
              "MagicLot2=buy_booster_turn;MagicCards2=1;MagicPrice2=15;FirstMagic2=0;"
              "MagicLot3=buy_booster_free;MagicCards3=1;MagicPrice3=18;FirstMagic3=0;"
              "extra5=0;joker=0");
}

TEST_F(FirstRun, ProfileKeysNameAGuestWhoSpeaksEnglish) {
    const struct {
        std::string_view key, value;
    } keys[] = {{"UserId", "0000"},     {"FirstName", "Player"}, {"LastName", ""},
                {"socialNet", "Guest"}, {"lang", "English"},     {"language", "English"}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        // Proves that the key was written, whatever the read's default would return.
        EXPECT_TRUE(secure.HasKey(k.key));
        EXPECT_EQ(secure.GetString(k.key, "(none)"), k.value);
    }
}

TEST_F(FirstRun, ShopTablesGiveTheSameGoldAndPricesUnderBothStores) {
    const SocialManager& p = player();
    EXPECT_EQ(p.itemsLot, p.itemsLotGooglePlay);
    EXPECT_EQ(p.itemsLot[0], "GooglePlay_gold_1");
    EXPECT_EQ(p.itemsLot[11], "GooglePlay_newbie_set");
    EXPECT_EQ(p.itemsLotAppStore[8], "AppStore_reliable_option");
    EXPECT_EQ(p.itemsGoldAppStore, p.itemsGoldGooglePlay);
    EXPECT_EQ(p.itemsPriceAppStore, p.itemsPriceGooglePlay);
    const ShopGold gold{1500, 600, 200, 60, 20, 2, 0, 1350, 550, 150, 50, 25};
    EXPECT_EQ(p.itemsGold, gold);
    // 59.99 has no exact binary form, so the price is checked as text; the 0 below is exact and is
    // compared as a number.
    EXPECT_EQ(SocialManager::FloatText(p.itemsPrice[7]), "59.99");
    EXPECT_EQ(p.itemsPrice[5], 0);
}

}  // namespace
}  // namespace core
