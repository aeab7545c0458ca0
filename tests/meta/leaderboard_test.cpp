// The leaderboard panel: where it slides, how it waits for every slot and photo, and how it fills its rows.
#include "meta/leaderboard/leaderboard.h"

#include <gtest/gtest.h>

#include "core/menu/shell_fixture.h"
#include "engine/tap_area.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"

namespace meta::testing {
namespace {

// Builds a panel with its tab button and two lists of rows, with the object names the tests look
// up. The Leaderboard component sits on the button, not on the panel, and reaches the panel and
// both lists through references set here.
class LeaderboardPanel : public core::testing::ShellTest {
  protected:
    LeaderboardPanel() {
        engine::Object& screen = scene().Find(core::UI_ROOT)->AddChild("Screen");
        // The screen stays inactive until the tree is complete and the references are set.
        // Activating it earlier would let the component run without its panel or lists.
        screen.SetActive(false);
        engine::Object& panel = screen.AddChild("Panel");
        panel.Add<engine::TapArea>(engine::Vec2{1000, 1300});
        engine::Object& button = panel.AddChild("LeaderboardButton");
        button.Add<engine::Sprite>("cup");
        button.Add<engine::TapArea>(engine::Vec2{150, 150});
        board = engine::RefTo(button.Add<Leaderboard>());
        board->leaderboardWnd = panel.ref();
        for (const char* tab : {"Friend", "All"}) {
            engine::Object& list = panel.AddChild(std::string("List") + tab);
            for (int n = 1; n <= Leaderboard::ROWS; ++n) {
                engine::Object& row = list.AddChild(std::string("Leaderboard") + tab + std::to_string(n));
                row.Add<engine::Sprite>("leaderboard_row");
                row.AddChild(std::string("LeaderboardName") + tab + std::to_string(n)).Add<engine::Label>();
                row.AddChild(std::string("LeaderboardResult") + tab + std::to_string(n)).Add<engine::Label>();
            }
            (std::string_view(tab) == "Friend" ? board->listFriends : board->listAll) = list.ref();
        }
        screen.SetActive(true);
        Frames(1);
    }
    // Fills one slot as a finished answer would: a record with name, stars and photo, and the id
    // that leads to it. The record is stored before the id is moved into the slot, since the move
    // leaves the string unusable as a key.
    void Friend(int slot, std::string id, std::string name, int stars) {
        auto record = std::make_shared<core::SocialData>();
        record->FirstName = std::move(name);
        record->Stars = stars;
        record->PhotoImg = std::make_shared<const core::PhotoImage>(core::PhotoImage{"avatar1", {}});
        store().SocialData[id] = record;
        store().topFriends[static_cast<std::size_t>(slot)] = std::move(id);
    }
    float RowAlpha(std::string_view name) { return scene().Find(name)->alpha(); }

    engine::Ref<Leaderboard> board;
};

TEST(LeaderboardSlide, OutRisesFromTheParkedPlaceByThePanelLessItsTab) {
    // The two places lie 1434 - 374 = 1060 apart. The fixture's panel and button have these same
    // heights, 1300 and 150, so the slide test below expects the same two values.
    EXPECT_FLOAT_EQ(LeaderboardTargetY(true, 2048, 1300, 150), -374);
    EXPECT_FLOAT_EQ(LeaderboardTargetY(false, 2048, 1300, 150), -1434);
}

TEST_F(LeaderboardPanel, ASlideFlipsTheStateAndTheButtonsPictureWhenItEnds) {
    // A duration of 0 takes effect within the call, with no frame needed. Note the sense of the
    // flag: open is false while the panel stands at the higher place, -374, and true at -1434.
    board->MoveLeaderboard(0);
    EXPECT_FALSE(board->open);
    EXPECT_FLOAT_EQ(board->leaderboardWnd->localPosition().y, -374);
    EXPECT_EQ(board->object().Get<engine::Sprite>()->name, "but_delt");
    // With a real duration the flag and the picture change only when the slide ends, so open is
    // still false right after the call; 0.4 seconds cover the slide of 0.3.
    board->MoveLeaderboard(0.3f);
    EXPECT_FALSE(board->open);
    RunFor(0.4);
    EXPECT_TRUE(board->open);
    EXPECT_FLOAT_EQ(board->leaderboardWnd->localPosition().y, -1434);
    EXPECT_EQ(board->object().Get<engine::Sprite>()->name, "cup");
}

TEST_F(LeaderboardPanel, ThreeFriendsFillThreeRowsAndHideTheOthersOnceEverySlotIsKnown) {
    // The panel asks once the player is logged in; offline the request changes nothing.
    EXPECT_FALSE(board->leaderboardData);
    Friend(0, "11", "Ada", 120);
    Friend(1, "12", "Bo", 90);
    Friend(2, "13", std::string(core::SocialManager::NEW_PLAYER_NAME), 33);
    // "0" marks a slot that is known to be empty, so the panel need not wait for a record or photo
    // there, and its row is hidden.
    for (int slot = 3; slot < 10; ++slot)
        store().topFriends[static_cast<std::size_t>(slot)] = "0";
    Frames(1);
    // All ten friend slots are known by now, yet nothing may be finished until the other list is
    // known too. The all-players list being still active shows that the panel is waiting.
    EXPECT_TRUE(board->listAll->activeSelf()) << "the all-players slots are not known yet";
    store().topAll.fill("0");
    Frames(1);
    EXPECT_EQ(scene().Find("LeaderboardNameFriend2")->Get<engine::Label>()->ShownText(), "Bo");
    // A player who never signed in is named in the language on show, not by the first run's stored name.
    EXPECT_EQ(scene().Find("LeaderboardNameFriend3")->Get<engine::Label>()->key, "Leaderboard/NewPlayer");
    EXPECT_EQ(scene().Find("LeaderboardResultFriend1")->Get<engine::Label>()->text, "120");
    EXPECT_EQ(RowAlpha("LeaderboardFriend3"), 1);
    // An unused row is hidden through its alpha, while the whole all-players list is deactivated.
    EXPECT_EQ(RowAlpha("LeaderboardFriend4"), 0);
    EXPECT_FALSE(board->listAll->activeSelf());
    EXPECT_TRUE(board->leaderboardData);
    // Once the rows are filled the slots return to "-1", meaning not known, which differs from the
    // "0" of an empty slot. Code that needs the ids must read them before this happens.
    EXPECT_EQ(store().topFriends[0], "-1");
}

}  // namespace
}  // namespace meta::testing
