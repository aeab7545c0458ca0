// The promotion window: the text it shows for a promotion, which of its buttons it shows, the slot a header's
// button presents, and the copies by which the headers tell that its promotion has changed.
#include <gtest/gtest.h>

#include "core/menu/shell_fixture.h"
#include "engine/localization/localization.h"
#include "engine/widgets/drawing/label.h"
#include "shop/promotion_action_activate.h"
#include "shop/promotion_action_button.h"

namespace shop {
namespace {

// Apart from the text test, each test sets a record in the store's ActionData, clicks a header's
// button and reads the ActionActivate of the window that opens.
class PromotionWindow : public core::testing::ShellTest {
  protected:
    // Code 104 has no text here, and 105 has none for beginners (the _b ending), so the texts
    // expected for them show that both use those of 102.
    PromotionWindow() {
        engine::Localization::Instance().AddLanguage("English", {{"Store/ActionMsg102", "All cheaper"},
                                                                 {"Store/ActionMsg103", "Star gold"},
                                                                 {"Store/ActionMsg105", "More gold"},
                                                                 {"Store/ActionMsg102_b", "Welcome"}});
        engine::Localization::Instance().SetLanguage("English");
    }
    // The chain of children must spell the path that Shown reads. ActionActivate goes on the
    // popup's parent, the window's root, because Opened looks for it on the object that carries
    // the window's name.
    static engine::Template Template(std::string name) {
        return Window(std::move(name), [](engine::Object& popup) {
            engine::Object& description = popup.AddChild("Container").AddChild("PopupWindow").AddChild("Description");
            description.AddChild("ActionDescription").Add<engine::Label>();
            engine::Object& buy = popup.AddChild("Buy");
            engine::Object& ok = popup.AddChild("Ok");
            auto& activate = popup.parent()->Add<ActionActivate>();
            activate.buyActionBtn = buy.ref();
            activate.okActionBtn = ok.ref();
        });
    }
    // Call it only while the window is open, since the results of Find and Get are dereferenced
    // straight away.
    ActionActivate& Opened(std::string_view name) {
        return *scene().Find(std::string(name) + "(Clone)")->Get<ActionActivate>();
    }
    std::string Shown(ActionActivate& window) {
        return window.object()
            .FindChild("Popup/Container/PopupWindow/Description/ActionDescription")
            ->Get<engine::Label>()
            ->text;
    }
    // The object's name matters: "ActionButton" presents slot "0", another name slot "1". Both
    // templates are set, as the record's type decides which one opens.
    engine::Object& Button(std::string name) {
        engine::Object& object = scene().Find(core::UI_ROOT)->AddChild(std::move(name));
        auto& button = object.Add<ActionButton>();
        button.wndAction = Template("ActionWindow");
        button.wndActionBeginner = Template("ActionWindowBeginer");
        return object;
    }
};

TEST_F(PromotionWindow, TheTextIsTheServersMessageOrTheStandardOneOfItsCode) {
    core::ActionData record;
    // A server message wins even for a beginner, and its backslash and n become one line break.
    // With an empty message the code and the flag choose: 105 for a beginner gives "Welcome", not
    // "More gold".
    const struct {
        const char* code;
        const char* message;
        bool beginner;
        const char* shown;
    } cases[] = {
        {"104", "", false, "All cheaper"},
        {"103", "", false, "Star gold"},
        {"105", "", true, "Welcome"},
        {"102", "Two\\nlines", true, "Two\nlines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        record.Code = c.code;
        record.Message = c.message;
        EXPECT_EQ(ActionActivate::MessageText(record, c.beginner), c.shown);
    }
}

TEST_F(PromotionWindow, ABuyingCodeShowsTheBuyButtonAnyOtherTheOkButton) {
    engine::Object& button = Button("ActionButton");
    const struct {
        const char* code;
        bool buy;
    } cases[] = {{"102", true}, {"104", true}, {"105", true}, {"103", false}, {"0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        store().ActionData["0"].Code = c.code;
        button.Get<ActionButton>()->OnClick();
        ActionActivate& window = Opened("ActionWindow");
        EXPECT_EQ(window.buyActionBtn->activeSelf(), c.buy);
        EXPECT_EQ(window.okActionBtn->activeSelf(), !c.buy);
        // Each round opens a window of the same name, so the old one must be gone before Opened
        // searches for the next.
        window.object().Destroy();
        Frames(1);
    }
}

TEST_F(PromotionWindow, AButtonNamedOtherwiseShowsTheSecondSlotAndBeginnersGetTheirVariant) {
    // Slot "0" gets another code, so that a button reading the wrong slot would show 105 and fail.
    store().ActionData["0"].Code = "105";
    store().ActionData["1"].Code = "102";
    store().ActionData["1"].Koef = 0.7f;
    store().ActionData["1"].type = core::TypeAction::Beginner;
    Button("ActionButton2").Get<ActionButton>()->OnClick();
    ActionActivate& window = Opened("ActionWindowBeginer");
    EXPECT_EQ(window.indexActionData, 1);
    EXPECT_EQ(window.code, "102");
    EXPECT_TRUE(window.Shows(store().ActionData["1"]));
    EXPECT_FALSE(window.Shows(store().ActionData["0"]));
    EXPECT_EQ(Shown(window), "Welcome");
}

TEST_F(PromotionWindow, TheWindowKeepsCopiesSoALaterChangeShowsAsADifference) {
    store().ActionData["0"].Code = "102";
    Button("ActionButton").Get<ActionButton>()->OnClick();
    ActionActivate& window = Opened("ActionWindow");
    // Changed after the click: the window still holds 1 for this lot while the record has 0.5, so
    // Shows answers false.
    store().ActionData["0"].Koefs[3] = 0.5f;
    EXPECT_EQ(window.koefs[3], 1);
    EXPECT_FALSE(window.Shows(store().ActionData["0"]));
}

}  // namespace
}  // namespace shop
