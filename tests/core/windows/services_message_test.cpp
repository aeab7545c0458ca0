// The service-error window: one per message, closing by itself after its stay, and leaving the app after an
// outdated app or a blocked account.
#include <gmock/gmock.h>

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/player/store_fixture.h"
#include "core/windows/services_message.h"
#include "core/windows/window_animation.h"
#include "engine/widgets/drawing/label.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An opened window carries its template's name with "(Clone)" added, so lookups in the scene use
// this form while the template below is named without it.
constexpr std::string_view WINDOW = "ServicesMessageWindow(Clone)";
constexpr std::string_view STORE_LINK = "https://store.example.org/apps/patience";
/// The opening slide of 0.3 s and 0.1 s and the stay of 2 s.
constexpr double DEFAULT_STAY = 2.4;
constexpr double CLOSING_SLIDE = 0.4;
/// A little under and over a moment, to keep clear of the frame it falls in.
constexpr double MARGIN = 0.05;

// The defaults add up to the default stay: 0.3 + 0.1 + 2 = 2.4 s. A test that overrides them by
// name must keep the declaration order, as designated initializers require.
struct Durations {
    float stay = 2, open1 = 0.3f, open2 = 0.1f;
};

// Builds the smallest window that the message code can work with: a slide with its panel and a
// message label, wired by handle inside the copy being built. The durations are captured by value
// because the template is run later, after this call has returned.
engine::Template MessageWindow(Durations durations = {}) {
    return {"ServicesMessageWindow", [durations](engine::Object& root) {
                auto& slide = root.Add<WindowAnimation>();
                slide.OPEN_DELAY_1 = durations.open1;
                slide.OPEN_DELAY_2 = durations.open2;
                engine::Object& panel = root.AddChild("Panel");
                panel.SetLocalPosition({0, 2048, 0});
                slide.popup = panel.ref();
                engine::Object& message = panel.AddChild("Message");
                message.Add<engine::Label>();
                auto& messages = root.Add<ServicesMessage>();
                messages.message = message.ref();
                messages.STAY_DELAY = durations.stay;
            }};
}

class ServiceErrorWindow : public StoreTest {
  protected:
    ServiceErrorWindow() {
        scene().Create("UI Root");
        // The address the outdated-app case expects to find among the opened links.
        scene().Create("GameManager").Add<GameManager>().googleUrl = std::string(STORE_LINK);
        MakeStore().servicesMessageWindow = MessageWindow();
        Frames();
    }

    /// Shows the code and gives the window that it opened.
    engine::Object& Show(std::string_view code) {
        // Windows of one kind share a name, so a search by name alone could return an older one.
        // The windows present before the call are noted, and the first one not among them is the
        // new one.
        const std::vector<engine::Object*> before = scene().FindAll(WINDOW);
        store().ServicesMessage(code);
        for (engine::Object* window : scene().FindAll(WINDOW))
            if (std::ranges::find(before, window) == before.end()) return *window;
        // There is no object to return a reference to, so this ends the test with an exception
        // instead of letting it go on.
        throw std::logic_error("no window opened");
    }
    static std::string KeyOf(const engine::Object& window) { return window.Get<ServicesMessage>()->MessageKey(); }
    static bool Closing(const engine::Object& window) { return window.Get<WindowAnimation>()->IsClosing(); }
};

TEST_F(ServiceErrorWindow, ShowsTheCodesTextAndClosesAfterItsStayLeavingTheAppForAnOutdatedAppOrABlockedAccount) {
    const struct {
        const char* code;
        const char* key;
        const char* line;
        bool opensStore, quits;
    } cases[] = {
        {"error_intenet", "ConnectErrorMsg",
         "SM ServicesMessage - error_intenet (Нет подключения к интернету. Попробуйте позже.)", false, false},
        {"error_buy", "ShopErrorMsg", "SM ServicesMessage - error_buy (Магазин недоступен!)", false, false},
        {"error_give", "GoldBarsErrorMsg",
         "SM ServicesMessage - error_give (Зарабатывание золотых слитков недоступно!)", false, false},
        {"error_version", "VersionErrorMsg", "SM ServicesMessage - error_version (Необходимо обновить игру!)", true,
         true},
        {"error_block", "BlockErrorMsg", "SM ServicesMessage - error_block (Ваш аккаунт в игре заблокирован!)", false,
         true},
        // Codes compare exactly: another case is an unknown code, which shows no text and writes no line.
        {"error_Buy", "", nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The written lines, opened links and quit flag outlast a case, so they are reset before
        // the next window opens; otherwise the store link from error_version would still be listed
        // for error_block.
        lines.clear();
        links.opened.clear();
        services.quitRequested = false;
        // Held as a handle because the window is destroyed within the case, and the last checks
        // ask whether it is gone.
        const engine::Ref<engine::Object> window = Show(c.code).ref();
        EXPECT_TRUE(GameManager::is_popup);
        EXPECT_EQ(KeyOf(*window), c.key);
        if (c.line)
            EXPECT_THAT(lines, ElementsAre(c.line));
        else
            EXPECT_THAT(lines, IsEmpty());

        // The checks stand on both sides of the moment of closing: at 2.35 s the window is still
        // open, at 2.45 s it is closing. The closing slide then ends near 2.8 s, and the last
        // check comes at 2.85 s.
        RunFor(DEFAULT_STAY - MARGIN);
        EXPECT_FLOAT_EQ(window->Get<ServicesMessage>()->delay, DEFAULT_STAY);
        EXPECT_FALSE(Closing(*window));
        EXPECT_FALSE(services.quitRequested);
        RunFor(2 * MARGIN);
        EXPECT_TRUE(Closing(*window));
        // The app leaves as the close starts, without waiting for the slide.
        EXPECT_EQ(services.quitRequested, c.quits);
        EXPECT_EQ(links.opened,
                  c.opensStore ? std::vector<std::string>{std::string(STORE_LINK)} : std::vector<std::string>{});
        RunFor(CLOSING_SLIDE);
        EXPECT_FALSE(window);
        EXPECT_FALSE(GameManager::is_popup);
    }
}

// The second window opens at 0.5 s. At 2.45 s the first is past its 2.4 s, while the second is due
// at 2.9 s and must still be open; at 2.95 s it is closing too. One timer shared by both windows
// would fail one of these checks.
TEST_F(ServiceErrorWindow, TwoMessagesOpenTwoWindowsThatEachCloseAfterTheirOwnStay) {
    const engine::Ref<engine::Object> shop = Show("error_buy").ref();
    RunFor(0.5);
    const engine::Ref<engine::Object> purchase = Show("error_buy").ref();
    RunFor(DEFAULT_STAY - 0.5 + MARGIN);
    EXPECT_TRUE(Closing(*shop));
    EXPECT_FALSE(Closing(*purchase));
    RunFor(0.5);
    EXPECT_TRUE(Closing(*purchase));
    EXPECT_FALSE(services.quitRequested);
}

TEST_F(ServiceErrorWindow, TheStayIsBothOpeningSlidesAndTheTemplatesStayDelay) {
    // Replaces the fixture's template before the window opens. The stay becomes 0.5 + 0.2 + 1 =
    // 1.7 s, checked at 1.65 s and 1.75 s. A blocked account is used so that the quit is seen to
    // follow the configured stay as well.
    store().servicesMessageWindow = MessageWindow({.stay = 1, .open1 = 0.5f, .open2 = 0.2f});
    const engine::Ref<engine::Object> window = Show("error_block").ref();
    RunFor(1.7 - MARGIN);
    EXPECT_FALSE(Closing(*window));
    RunFor(2 * MARGIN);
    EXPECT_TRUE(Closing(*window));
    EXPECT_TRUE(services.quitRequested);
    EXPECT_FLOAT_EQ(window->Get<ServicesMessage>()->delay, 1.7f);
}

}  // namespace
}  // namespace core::testing
