// The reports of one custom event and its design events, with the level that each names: the level on screen while
// the game is shown, else the number of levels won in a row.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "online/online_fixture.h"

namespace online::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The table below compares whole lists, so nothing from the start may be left in the reports when
// its first case runs. ServiceStarts at the end of the file goes without this SetUp, because there
// the reports of the start are what is tested.
class PlainReports : public OnlineTest {
  protected:
    void SetUp() override { StartUp(); }
};

// One analytics object serves all cases in turn, and each case compares everything that its call
// sent: the custom event, the design events after it and, for the two gold rewards, the accrual.
// An extra report, a missing one or a changed order fails the case. The level in the texts is 12,
// the number won; only LevelSelection names its own argument, 13.
TEST_F(PlainReports, EachMethodSendsItsCustomEventThenItsDesignEvents) {
    // Off the level screen, on the locations screen, with levels 1 to 12 won.
    WinLevels(12);
    // Comes back as "Source" in the store and video events. On the level screen the next test
    // expects "Game" there instead.
    manager().source = "Main menu";
    DevtodevTarnwick& a = analytics();
    // These three are read by later calls rather than passed to them: the display event takes
    // goods and price from here, while the buy event and the purchase with true take the reason.
    a.goodsSale = "Discount on all products";
    a.priceSale = "$1.99";
    // The display case passes "In game" as its own reason, and the purchase that runs after it
    // still expects "Shop window". So showing an offer must not overwrite this field, and the
    // order of the cases matters for that check.
    a.reasonBuyingSale = "Shop window";
    const struct {
        const char* what;
        std::function<void()> call;
        // The full list in sending order. An empty list means that the call must send nothing at
        // all.
        std::vector<std::string> sent;
    } cases[] = {
        {"launch", [&] { a.AppLaunch(); }, {R"(dd custom App launch {"launch":"true"})", "ga design App_launch"}},
        {"start", [&] { a.GameStarted(); }, {R"(dd custom Game started {"start":"true"})", "ga design Game_started"}},
        {"ads", [&] { a.AdsTap(); }, {R"(dd custom Ads tap {"tap":"true"})", "ga design Ads_tap"}},
        {"block",
         [&] { a.LevelsBlockSelection("51_100"); },
         {R"(dd custom Levels block selection {"block":"51_100"})", "ga design Levels_block_selection:51_100"}},
        {"level",
         [&] { a.LevelSelection(13); },
         {R"(dd custom Levels selection {"level":13})", "ga design Level_selection:13"}},
        {"store",
         [&] { a.StoreOpen(); },
         {R"(dd custom Store open {"Source":"Main menu","Location":12})", "ga design Level_12:Store_open",
          "ga design Store_open:Level_12"}},
        {"video for life",
         [&] { a.VideoLife(); },
         {R"(dd custom Video for life {"Source":"Main menu","Location":12})", "ga design Level_12:VideoLife",
          "ga design VideoLife:Level_12"}},
        {"invitation",
         [&] { a.FriendsInvitation(); },
         {R"(dd custom Friends invitation {"Location":12})", "ga design Level_12:Friends_invitation",
          "ga design Friends_invitation:Level_12"}},
        {"rate",
         [&] { a.RateAlert("close"); },
         {R"(dd custom Rate alert {"Choice":"close"})", "ga design Rate_alert:Level_12"}},
        {"cross-promotion",
         [&] { a.CustomEvent("PlayOurGames", "GameName", "Quillhaven"); },
         {R"(dd custom PlayOurGames {"GameName":"Quillhaven"})", "ga design GameName_Quillhaven"}},
        {"promotion buy",
         [&] { a.SpecialOfferBuy(); },
         {R"(dd custom Special offer buy {"Reason":"Shop window","Button buy tap":"true"})",
          "ga design Special_offer_buy:Shop window"}},
        {"promotion shown",
         [&] { a.SpecialOfferDisplay("In game"); },
         {R"(dd custom Special offer display {"Reason":"In game","Item":"Discount on all products",)"
          R"("Price":"$1.99","Level start":12})",
          "ga design Level_12:Special_offer_display_Discount on all products:Price_$1.99",
          "ga design Special_offer_display:Discount on all products:ReasonIn game",
          "ga design Special_offer_display:Discount on all products:Price_$1.99"}},
        {"purchase",
         [&] { a.Purchase(false, "gold_5"); },
         {R"(dd custom Purchase {"Item":"gold_5","Location":12})", "ga design Level_12:Purchase:gold_5",
          "ga design Special_offer_purchase:gold_5:Level_12"}},
        {"promotion purchase",
         [&] { a.Purchase(true, "gold_1"); },
         {R"(dd custom Special offer purchase {"Item":"gold_1","Location":12,"Reason":"Shop window"})",
          "ga design Level_12:Special_offer_discount_purchase:gold_1",
          "ga design Special_offer_discount_purchase:gold_1:Level_12"}},
        {"wheel shown",
         [&] { a.WheelOfFortuneDisplay(); },
         {R"(dd custom Wheel of fortune display {"Button fortune tap":"true"})", "ga design Wheel_of_fortune_display"}},
        {"wheel bought",
         [&] { a.WheelOfFortuneBuy(); },
         {R"(dd custom Wheel of fortune buy {"Button buy tap":"true"})", "ga design Wheel_of_fortune_buy"}},
        {"daily reward",
         [&] { a.DRGold(9, "Tuesday"); },
         {R"(dd custom DaylyReward {"WeekDay":"Tuesday"})", "ga resource source Gold 9 EarnedGold DaylyReward",
          "ga design DaylyReward:Tuesday", "dd accrual 9 Gold earned"}},
        {"video for gold off the level",
         [&] { a.VideoGold(); },
         {R"(dd custom Video for gold {"Source":"Main menu","Location":12})", "dd accrual 2 Gold earned",
          "ga design Level_12:VideoGold", "ga design VideoGold:Level_12"}},
        // These three tell of the level screen, and send nothing while there is none.
        {"exit without a level", [&] { a.ExitLevelTap(); }, {}},
        {"return without a level", [&] { a.ReturnTap(); }, {}},
        {"undo without a level", [&] { a.UndoTap(); }, {}},
    };
    // State carries over from case to case, as nothing is reset between them. A new case that
    // changes the source, the sale fields or the levels won would alter what the cases after it
    // expect.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.call();
        // Take has to hand over only what came since the last Take, otherwise the reports of one
        // case would turn up in the next. ElementsAreArray with an empty list matches only an
        // empty list, which is how the last three cases prove silence.
        EXPECT_THAT(reports.Take(), ElementsAreArray(c.sent));
    }
    // The table did call VideoGold once and saw 2 gold accrued, so the zero shows that the reward
    // is reported without being added to this counter.
    EXPECT_EQ(a.video_gold, 0) << "a video off the level screen is not the level's";
}

// Two levels are won but level 5 is shown, so the two sources of the number differ: a text with
// Level_2 would mean that the count of wins was used where the screen should decide.
TEST_F(PlainReports, OnTheLevelScreenTheLevelOnScreenIsNamed) {
    WinLevels(2);
    ShowLevel(5);
    DevtodevTarnwick& a = analytics();
    // The four calls run without a Take between them, so the single list below holds their twelve
    // reports, three for each call, and checks the order across calls too. Note that the undo and
    // store events carry the number as "Location", the exit and return events as "level".
    a.UndoTap();
    a.ExitLevelTap();
    a.ReturnTap();
    a.StoreOpen();
    EXPECT_THAT(reports.Take(),
                ElementsAre(R"(dd custom Undo tap {"tap":"true","Location":5})", "ga design Level_5:Undo tap",
                            "ga design Undo_tap:Level_5", R"(dd custom Exit tap {"level":5,"tap":"true"})",
                            "ga design Level_5:ExitLevelTap", "ga design ExitLevelTap:Level_5",
                            R"(dd custom Return tap {"level":5,"tap":"true"})", "ga design Level_5:ReturnTap",
                            "ga design ReturnTap:Level_5", R"(dd custom Store open {"Source":"Game","Location":5})",
                            "ga design Level_5:Store_open", "ga design Store_open:Level_5"));
    // Each video adds the gold of the VIDEO_ITEM entry to video_gold. Two calls are made so that a
    // counter that is set rather than added to would fail. Their reports are not compared here.
    a.VideoGold();
    a.VideoGold();
    EXPECT_EQ(a.video_gold, 2 * store().itemsGold[DevtodevTarnwick::VIDEO_ITEM]);
}

// The cases take both ends of the valid range, 0 and 7, two sectors in the middle, and the nearest
// index beyond each end, 8 and -1. Outside the range both reports are still sent, with an empty
// result, so the design event then ends in a colon.
TEST_F(PlainReports, TheWheelsResultIsNamedAfterTheSectorAndIsEmptyOutsideTheEight) {
    const struct {
        int index;
        const char* result;
    } cases[] = {{0, "Aside"}, {3, "Gold_18"}, {4, "Face-up"}, {7, "Spin"}, {8, ""}, {-1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The sector reaches the report through the store, as WheelOfFortuneStart is given only
        // the price. It must therefore be set before the call.
        store().reward_index = c.index;
        analytics().WheelOfFortuneStart("15 gold bars");
        // Doubled braces in the format come out as single ones. For index 3 the custom event ends
        // in "Result":"Gold_18"} and the design event in :Gold_18.
        EXPECT_THAT(
            reports.Take(),
            ElementsAre(
                fmt::format(R"(dd custom Wheel of fortune start {{"Price":"15 gold bars","Result":"{}"}})", c.result),
                fmt::format("ga design Wheel_of_fortune_start:15 gold bars:{}", c.result)));
    }
}

// Each of the two calls sends one custom event and four design events. No level is on screen, so
// the 40 levels won give Level_40.
TEST_F(PlainReports, ASpecialOfferIsToldToBothServicesAndToTheSocialNetworksAppEvents) {
    WinLevels(40);
    analytics().ShowSpecialOffer("offer_7", "pack_3");
    analytics().BuySpecialOffer("offer_7", "pack_3");
    EXPECT_THAT(
        reports.Take(),
        ElementsAre(
            R"(dd custom Shown new special offer {"ID offer":"offer_7","ID pack":"pack_3","Location":40})",
            "ga design Show_new_special_offer:pack_3:Level_40", "ga design Level_40:Show_new_special_offer:pack_3",
            "ga design New_offers:offer_7:Show_pack_pack_3", "ga design New_offers:Show_pack_pack_3:Level_40",
            R"(dd custom Buy special offer {"ID offer":"offer_7","ID pack":"pack_3","Location":40})",
            "ga design Buy_new_special_offer:pack_3:Level_40", "ga design Level_40:Buy_new_special_offer:pack_3",
            "ga design New_offers:offer_7:Buy_pack_pack_3", "ga design New_offers:Buy_pack_pack_3:Level_40"));
    // The social record can hold lines of other kinds, so only the app events are picked out, in
    // the order in which they were written.
    std::vector<nlohmann::json> events;
    for (const nlohmann::json& line : SocialRecord())
        if (line["event"] == "appEvent") events.push_back(line);
    // An assertion that stops the test, because the lines after it index the list.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "fb_show_special_offer");
    EXPECT_EQ(events[1]["name"], "fb_buy_special_offer");
    // The whole object is compared, so a parameter beyond these two would fail as well.
    EXPECT_EQ(events[1]["parameters"], (nlohmann::json{{"fb_id_offer", "offer_7"}, {"fb_id_pack", "pack_3"}}));
}

class ServiceStarts : public OnlineTest {};

// The instance is checked before the two frames run, the reports after them. The launch event has
// to come after both init lines, so that neither service is sent an event before it was started.
TEST_F(ServiceStarts, TheManagerStartsTheSecondServiceAndTheWrapperTheFirstWithItsKeys) {
    EXPECT_EQ(DevtodevTarnwick::_instance, &analytics());
    Frames(2);
    EXPECT_THAT(reports.Take(), ElementsAre("ga init", "dd init app-key", R"(dd custom App launch {"launch":"true"})",
                                            "ga design App_launch"));
}

}  // namespace
}  // namespace online::testing
