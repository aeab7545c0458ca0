// What the analytics wrapper sends over one attempt at a level, driven as the level flow drives it: the start
// window keeps the gold, boosters, magic cards and videos add to the counters, and the win or lose window sets the
// rest and reports the end.
#include <gmock/gmock.h>

#include "online/online_fixture.h"

namespace online::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class LevelReports : public OnlineTest {
  protected:
    // The tests then play the part of the buttons and windows: they write the wrapper's public
    // counters themselves and call its reports in the order of the level flow.
    void SetUp() override { StartUp(); }

    /// `count` uses of one booster or magic card, one report each, as the buttons add them.
    static void Use(std::int32_t& counter, int count) {
        for (int i = 0; i < count; ++i)
            ++counter;
    }
};

TEST_F(LevelReports, AWonLevelSendsItsProgressionItsAccrualAndTheFortyTwoDesignEventsInOrder) {
    // Levels 1 to 11 get their stars, which leaves 12 as the first without any, the level about to
    // be played.
    WinLevels(11);
    store().gold = 100;
    DevtodevTarnwick& a = analytics();

    // Kept before any gold moves, because the spent gold is later worked out as the difference
    // from this balance.
    a.start_level_gold = store().gold;
    ShowLevel(12);
    a.StartLevel(12);
    // Every counter gets its own amount, so that a swapped pair shows.
    Use(a.additional_cards_5, 1);
    Use(a.joker, 2);
    Use(a.ropes_remover, 12);
    Use(a.key, 4);
    Use(a.vine_remover, 5);
    Use(a.branch_remover, 6);
    Use(a.chain_remover, 7);
    Use(a.aside, 8);
    Use(a.next_card, 9);
    Use(a.faceup, 10);
    Use(a.obstacles_remover, 11);
    // A video for gold on the level screen raises the balance by the video item's 2 gold; a booster costs 15.
    a.VideoGold();
    // The balance goes from 100 to 102 with the video and to 87 after the booster, and 87 is the
    // gold that the level-up reports.
    store().gold += store().itemsGold[DevtodevTarnwick::VIDEO_ITEM];
    store().gold -= 15;
    // The win window records the stars, then sets what the attempt spent and earned.
    store().stars[11] = 3;
    // This gives 100 - 87 = 13, yet the report says 15: the video's 2 gold hid part of the
    // spending, and EndLevel adds it back.
    a.spent_gold = a.start_level_gold - store().gold;
    a.stars = 3;
    a.earned_gold = 20;
    a.LevelUp(12);
    a.EndLevel(12, true);

    const std::vector<std::string> sent = reports.Take();
    // Two reports for the start, four for the video, two for the level-up, three for the end, then
    // 14 values sent in three groupings, 3 * 14 = 42. The total is 53.
    ASSERT_EQ(sent.size(), 2 + 4 + 2 + 3 + 42u);
    EXPECT_THAT(std::vector(sent.begin(), sent.begin() + 11),
                ElementsAre("dd start Level 12 difficulty 3", "ga progression start Level_12",
                            R"(dd custom Video for gold {"Source":"Game","Location":12})", "dd accrual 2 Gold earned",
                            "ga design Level_12:VideoGold", "ga design VideoGold:Level_12",
                            R"(dd levelup 13 {"Gold":87})", "ga design LevelUp:13:Gold = 87",
                            R"(dd end Level 12 won spent {"Gold":15,"5 additional cards":1,"Joker":2,)"
                            R"("Ropes remover":12,"Key":4,"Vine remover":5,"Branch remover":6,"Chain remover":7,)"
                            R"("Aside":8,"Next card":9,"Face-up":10,"Obstacles remover":11} earned )"
                            R"({"Gold":20,"Stars":3})",
                            "dd accrual 20 Gold earned", "ga progression complete Level_12"));
    // The same 14 values come under three name orders: level first, item first, and spent or
    // earned first. The first group puts earned gold and stars at its end, while the other two
    // place them right after the spent gold. A change to one group's order therefore doesn't carry
    // over to the others.
    EXPECT_THAT(std::vector(sent.begin() + 11, sent.end()),
                ElementsAreArray({"ga design Level_12:spent:Gold = 15",
                                  "ga design Level_12:spent:Extra5 = 1",
                                  "ga design Level_12:spent:Joker = 2",
                                  "ga design Level_12:spent:Ropes_remover = 12",
                                  "ga design Level_12:spent:Key = 4",
                                  "ga design Level_12:spent:Vine_remover = 5",
                                  "ga design Level_12:spent:Branch_remover = 6",
                                  "ga design Level_12:spent:Chain_remover = 7",
                                  "ga design Level_12:spent:Aside = 8",
                                  "ga design Level_12:spent:Next_card = 9",
                                  "ga design Level_12:spent:FaceUp = 10",
                                  "ga design Level_12:spent:Obstacles_remover = 11",
                                  "ga design Level_12:earned:Gold = 20",
                                  "ga design Level_12:earned:Stars = 3",
                                  "ga design Gold:Spent:AtLevel_12 = 15",
                                  "ga design Gold:Earned:AtLevel_12 = 20",
                                  "ga design Stars:Earned:AtLevel_12 = 3",
                                  "ga design Extra5:Spent:AtLevel_12 = 1",
                                  "ga design Joker:Spent:AtLevel_12 = 2",
                                  "ga design Ropes_remover:Spent:AtLevel_12 = 12",
                                  "ga design Key:Spent:AtLevel_12 = 4",
                                  "ga design Vine_remover:Spent:AtLevel_12 = 5",
                                  "ga design Branch_remover:Spent:AtLevel_12 = 6",
                                  "ga design Chain_remover:Spent:AtLevel_12 = 7",
                                  "ga design Aside:Spent:AtLevel_12 = 8",
                                  "ga design Next_card:Spent:AtLevel_12 = 9",
                                  "ga design FaceUp:Spent:AtLevel_12 = 10",
                                  "ga design Obstacles_remover:Spent:AtLevel_12 = 11",
                                  "ga design Spent:Gold:AtLevel_12 = 15",
                                  "ga design Earned:Gold:AtLevel_12 = 20",
                                  "ga design Earned:Stars:AtLevel_12 = 3",
                                  "ga design Spent:Extra5:AtLevel_12 = 1",
                                  "ga design Spent:Joker:AtLevel_12 = 2",
                                  "ga design Spent:Ropes_remover:AtLevel_12 = 12",
                                  "ga design Spent:Key:AtLevel_12 = 4",
                                  "ga design Spent:Vine_remover:AtLevel_12 = 5",
                                  "ga design Spent:Branch_remover:AtLevel_12 = 6",
                                  "ga design Spent:Chain_remover:AtLevel_12 = 7",
                                  "ga design Spent:Aside:AtLevel_12 = 8",
                                  "ga design Spent:Next_card:AtLevel_12 = 9",
                                  "ga design Spent:FaceUp:AtLevel_12 = 10",
                                  "ga design Spent:Obstacles_remover:AtLevel_12 = 11"}));

    // The win window's exit clears the counters and keeps the promotion texts.
    a.goodsSale = "Discount on all products";
    a.ResetParams();
    // One sum is enough, because the values this test left behind are all positive and can't
    // cancel out. Any counter that wasn't cleared would lift it above 0.
    EXPECT_EQ(a.start_level_gold + a.spent_gold + a.additional_cards_5 + a.joker + a.ropes_remover + a.key +
                  a.vine_remover + a.branch_remover + a.chain_remover + a.aside + a.next_card + a.faceup +
                  a.obstacles_remover + a.earned_gold + a.stars + a.video_gold,
              0);
    EXPECT_EQ(a.goodsSale, "Discount on all products");
}

TEST_F(LevelReports, ALossAfterARetryCarriesTheCountersOnAndAVideoLeavesNothingSpent) {
    WinLevels(3);
    store().gold = 50;
    DevtodevTarnwick& a = analytics();
    a.start_level_gold = store().gold;
    ShowLevel(4);
    a.StartLevel(4);
    Use(a.joker, 1);
    // The first attempt is lost and retried without the lose window's exit, so nothing is reset.
    a.spent_gold = a.start_level_gold - store().gold;
    a.EndLevel(4, false);
    // A new start doesn't clear the counters, so the joker used next makes 2 and the final report
    // covers both attempts.
    a.StartLevel(4);
    Use(a.joker, 1);
    a.VideoGold();
    store().gold += store().itemsGold[DevtodevTarnwick::VIDEO_ITEM];
    // The balance is now 52, so this is 50 - 52 = -2. Adding the video's 2 gold back brings the
    // reported figure to 0 and not below it.
    a.spent_gold = a.start_level_gold - store().gold;
    // Throws away the reports of the first attempt, the restart and the video, so that index 0
    // below is the final end of the level.
    reports.Take();
    a.EndLevel(4, false);

    const std::vector<std::string> sent = reports.Take();
    // Three reports for the end and the 42 design events: a loss sends the full set too, zeros
    // included.
    ASSERT_EQ(sent.size(), 45u);
    // The video's gold lowered the spent gold by exactly what is added back; the loss earned nothing.
    EXPECT_EQ(sent[0],
              R"(dd end Level 4 lost spent {"Gold":0,"5 additional cards":0,"Joker":2,"Ropes remover":0,"Key":0,)"
              R"("Vine remover":0,"Branch remover":0,"Chain remover":0,"Aside":0,"Next card":0,"Face-up":0,)"
              R"("Obstacles remover":0} earned {"Gold":0,"Stars":0})");
    EXPECT_EQ(sent[1], "dd accrual 0 Gold earned");
    EXPECT_EQ(sent[2], "ga progression fail Level_4");
    EXPECT_EQ(sent[3], "ga design Level_4:spent:Gold = 0");
}

TEST_F(LevelReports, TheDifficultyIsEasyToLevelSixThenTurnsByThrees) {
    const struct {
        int level, difficulty;
    } cases[] = {{1, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 3}, {10, 1}, {30, 3}, {500, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(DevtodevTarnwick::Difficulty(c.level), c.difficulty);
    }
    analytics().StartLevel(9);
    EXPECT_THAT(reports.Take(), ElementsAre("dd start Level 9 difficulty 3", "ga progression start Level_9"));
}

TEST_F(LevelReports, ALevelUpNamesTheFirstLevelWithoutStarsOnlyWhileTheWonLevelIsBelowIt) {
    store().gold = 40;
    WinLevels(30);
    analytics().LevelUp(30);
    // Replaying an old level reports the same frontier again: the number sent is 31, the first
    // level without stars, and not the 11 that follows the level passed in.
    analytics().LevelUp(10);
    EXPECT_THAT(reports.Take(), ElementsAre(R"(dd levelup 31 {"Gold":40})", "ga design LevelUp:31:Gold = 40",
                                            R"(dd levelup 31 {"Gold":40})", "ga design LevelUp:31:Gold = 40"));
    // Level 31 is the frontier itself and so not below it, which is the edge where the reports
    // stop.
    analytics().LevelUp(31);
    EXPECT_THAT(reports.Take(), IsEmpty());
    // With every level starred the frontier reads 0, so nothing is ever reported.
    WinLevels(core::SocialManager::LEVEL_COUNT);
    EXPECT_EQ(analytics().GetMaxLevel(), 0);
    analytics().LevelUp(500);
    EXPECT_THAT(reports.Take(), IsEmpty());
}

TEST_F(LevelReports, AShareSendsTheScoreAndStarsOfTheLevelOnScreen) {
    // Share is handed only the level, so the 7 in the reports comes from this object and not from
    // an earlier StartLevel.
    FakeLevel& level = ShowLevel(7);
    level.score = 1250;
    level.starsWon = 2;
    analytics().Share(level);
    // Score and stars each go out under two name orders, the level first and the share first,
    // after one custom event that holds both.
    EXPECT_THAT(reports.Take(),
                ElementsAre(R"(dd custom Share {"Score":1250,"Stars":2,"Location":7})",
                            "ga design Level_7:Share:Score = 1250", "ga design Level_7:Share:Stars = 2",
                            "ga design Share:Level_7:Score = 1250", "ga design Share:Level_7:Stars = 2"));
}

}  // namespace
}  // namespace online::testing
