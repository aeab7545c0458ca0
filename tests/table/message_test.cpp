// The speech bubble of the level screen: each kind's face, words and stay, and its timers.
#include "engine/localization/localization_store.h"
#include "table/level_fixture.h"
#include "table/message_activate.h"

namespace table::testing {
namespace {

using Kind = MessageActivate::Message;

// Deals a one-card level because the bubble sits under the level window, which is hidden until
// then.
class Bubble : public LevelTest {
  protected:
    Bubble() {
        engine::LocalizationStore::Instance().AddLanguage("English", {{"Store/MsgBlueCard", "A blue card!"},
                                                                      {"Store/MsgBlueCardCombo", "A blue combo!"},
                                                                      {"Store/MsgCombo", "What a streak!"},
                                                                      {"Store/Loose_Msg", "No moves left."}});
        DealAndSettle({Row({NameCard::Card3Red}, NameCard::Card2Red, {NameCard::Card9Black})});
    }
    MessageActivate& bubble() const { return *MessageActivate::OfScene(scene()); }
    // Relies on the scene's search passing over hidden objects.
    bool Up() const { return Shown("Bubble"); }
    const engine::Sprite& Face() const { return *bubble().iconMessage; }
};

// Each stay is checked from both sides. For 5 seconds the bubble is still up after 4.95 and gone
// by 5.05; for 3.4 the checks fall at 3.35 and 3.45. All kinds use one bubble, and the last row
// shows that the width returns to 200 after 172.
TEST_F(Bubble, EachKindShowsItsFaceAndWordsForItsOwnStay) {
    const struct {
        int kind;
        std::string face, text;
        double stay;
        float width;
    } kinds[] = {{0, "cat_Avatar", "A blue card!", 5, 200},
                 {1, "Joy_Ro", "A blue combo!", 5, 172},
                 {2, "Joy_Ro", "What a streak!", 5, 172},
                 {3, "ava_loose", "No moves left.", 3.4, 200}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.face);
        bubble().ShowMessage(k.kind);
        EXPECT_TRUE(Up());
        EXPECT_EQ(Face().name, k.face);
        EXPECT_FLOAT_EQ(Face().size.x, k.width);
        EXPECT_EQ(Text("Text"), k.text);
        EXPECT_EQ(bubble().textMessage->fontSize, MessageActivate::FONT_SIZE);
        RunFor(k.stay - 0.05);
        EXPECT_TRUE(Up());
        RunFor(0.1);
        EXPECT_FALSE(Up());
    }
}

TEST_F(Bubble, AKindOutsideTheFourChangesNothing) {
    // The values just below and just above the valid range of 0 to 3.
    for (int kind : {-1, 4}) {
        bubble().ShowMessage(kind);
        EXPECT_FALSE(Up());
        EXPECT_EQ(Face().name, "");
    }
}

// Showing a second message does not cancel the first timer. The second starts at 3 seconds, yet
// the bubble goes at 5, within the 5.1 checked. The second timer ends at 8, before the check at
// 8.1, and must not fail on a hidden bubble.
TEST_F(Bubble, TheEarliestTimerHidesTheBubbleAndALateOneFindsNothingToHide) {
    bubble().ShowMessage(Kind::Combo);
    RunFor(3);
    bubble().ShowMessage(Kind::BlueCard);
    RunFor(2.1);
    EXPECT_FALSE(Up());
    RunFor(3);
    EXPECT_FALSE(Up());
}

TEST_F(Bubble, ThePresenterFadesInAndOutAndHidingItWhileHiddenDoesNothing) {
    // The shared screen has no presenter, so this test adds one, hidden and fully transparent.
    engine::Object& presenter = screen().AddChild("Presenter");
    presenter.SetActive(false);
    presenter.SetAlpha(0);
    bubble().popupPresenter = presenter.ref();
    bubble().HidePresenter();
    EXPECT_FALSE(presenter.activeSelf());
    bubble().ShowPresenter();
    EXPECT_TRUE(presenter.activeSelf());
    RunFor(1.3);
    EXPECT_FLOAT_EQ(presenter.alpha(), 1);
    // By now 10.3 seconds have passed since it was shown, enough for the stay and the fade out.
    RunFor(9);
    EXPECT_FALSE(presenter.activeSelf());
}

}  // namespace
}  // namespace table::testing
