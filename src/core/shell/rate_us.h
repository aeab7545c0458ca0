#pragma once
/// The rate window, opened after level 5 is won in place of the win window: the player rates the game in the app
/// store or declines, the answer goes to analytics, and the win window always follows as this one slides out.
#include <string>
#include <string_view>

#include "core/roles/shell_analytics.h"
#include "engine/component.h"
#include "engine/template.h"

namespace core {

class RateUs : public engine::Component {
  public:
    static constexpr std::string_view ANDROID = "android";
    static constexpr std::string_view MARKET_LINK = "market://details?id=";
    static constexpr std::string_view STORE_PAGE_PATH = "/store/apps/details";

    /// The win window that follows.
    engine::Template wndWinner;
    bool exit_flag = true;
    engine::Ref<ShellAnalytics> analytics;
    /// The app store's web host; a setting. Without one the web page link is not set.
    std::string storeHost;

    /// Closes the window and opens the win window; `flag` true means the player declined.
    void Exit(bool flag);
    /// Opens the store's own app link, then leaves as rated.
    void Rate();
    /// Opens the game manager's store link, then leaves as rated.
    void GoToGoogleStore();
    /// The app's store link: on Android, when `native`, the store app's own link; else the store's web page.
    std::string GetAppLink(std::string_view platform, bool native) const;
    std::string GetAppLink(bool native) const;

  protected:
    void Start() override;
    void Update() override;

  private:
    bool TakesInput() const;
};

}  // namespace core
