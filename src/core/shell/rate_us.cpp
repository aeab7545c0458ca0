/*
 * Each answer ends in Exit, which reports it, starts closing this window and adds the one that
 * follows. Rate and GoToGoogleStore open their link first and then leave with false, while the
 * back key leaves with true. All of them depend on TakesInput, so the link has to be opened before
 * Exit starts the closing.
 */
#include "core/shell/rate_us.h"

#include "core/game/game_manager.h"
#include "core/windows/add_window.h"
#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "platform/services.h"

namespace core {
namespace {

constexpr std::string_view DECLINED = "close";
constexpr std::string_view RATED = "rate";
constexpr std::string_view GAME_MANAGER = "GameManager";

void OpenLink(const std::string& url) {
    if (url.empty()) return;
    if (platform::Links* links = platform::Services::Current().links) links->Open(url);
}

}  // namespace

void RateUs::Start() {
    if (!analytics) analytics = engine::Ref<ShellAnalytics>::Of(scene().FindOfType<ShellAnalytics>());
}

void RateUs::Update() {
    if (BackKeyPressed()) Exit(true);
}

bool RateUs::TakesInput() const {
    // Without an enclosing WindowAnimation the answer is false, which is why Exit can use that
    // pointer unchecked after this test.
    const WindowAnimation* window = object().GetInParent<WindowAnimation>();
    return window && window->TakesInput();
}

void RateUs::Exit(bool flag) {
    // Once it is closing, a second answer would open a second win window.
    if (!TakesInput()) return;
    if (ShellAnalytics* wrapper = analytics.TryGet()) wrapper->RateAlert(std::string(flag ? DECLINED : RATED));
    object().GetInParent<WindowAnimation>()->CloseWindow(false);
    AddWindow(scene(), wndWinner, false);
}

void RateUs::Rate() {
    // Exit makes the same test, but only after the link: without this one, a tap during the
    // closing would open the store again.
    if (!TakesInput()) return;
    OpenLink(GetAppLink(true));
    Exit(false);
}

void RateUs::GoToGoogleStore() {
    if (!TakesInput()) return;
    if (engine::Object* found = scene().Find(GAME_MANAGER))
        if (const auto* manager = found->Get<GameManager>()) OpenLink(manager->googleUrl);
    Exit(false);
}

std::string RateUs::GetAppLink(std::string_view platform, bool native) const {
    const std::string& id = platform::Services::Current().app.applicationId;
    // This form needs no host, so it comes before the storeHost test. In the other cases an empty
    // host gives an empty string, which OpenLink ignores.
    if (platform == ANDROID && native) return std::string(MARKET_LINK) + id;
    if (storeHost.empty()) return {};
    return "https://" + storeHost + std::string(STORE_PAGE_PATH) + "?id=" + id;
}

std::string RateUs::GetAppLink(bool native) const {
    return GetAppLink(platform::Services::Current().app.platform, native);
}

}  // namespace core
