#pragma once
/// The app-wide game manager: the settings that several screens share, the window flags, the clock, the counter
/// of failed attempts and the window opener. It opens the game once the first login has been handled (the start
/// gate), schedules the lives notices while the app is in the background, shows gold after a select and derives
/// the player's location from the next level. The gate is in game_manager_gate.cpp, focus and notices in
/// game_manager_focus.cpp.
#include <string>

#include "core/roles/app_analytics.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/template.h"

namespace core {

class AndroidNotificationSystem;

class GameManager : public engine::Component {
  public:
    /// Levels per location, for the location of the next level; fixed, unlike levelsInPack.
    static constexpr float LEVELS_PER_LOCATION = 50;
    static constexpr std::string_view FAILED_ATTEMPTS_KEY = "numberFailedAttempts";
    static constexpr std::string_view BEGINNER_NOTICE_KEY = "ActionBeginnerNotice";

    /// The instance, set when the component starts; components that run at creation must not rely on it.
    static GameManager* Instance();

    int levelsInPack = 50;

    // App-wide flags, all false when the app starts. The window flags are single booleans, not counters.
    static inline bool isDEBUG = false;
    static inline bool is_popup = false;
    static inline bool is_second_popup = false;
    static inline bool is_shop = false;
    static inline bool is_story = false;
    /// The player confirmed leaving the level through its exit window.
    static inline bool exit_level = false;
    static inline bool is_bonus_window = false;
    /// A promotion window is due; set when the app regains focus.
    static inline bool is_action = false;
    static inline bool is_tutorial = false;

    /// The screen's name for analytics ("Start menu", "Main menu", "Game").
    std::string source;
    engine::Ref<engine::Object> loadWnd;
    engine::Ref<engine::Object> startGameWnd;
    // Settings: the share picture, the store links, the share and mail title, the support address.
    std::string imageUrl;
    std::string googleUrl;
    std::string appStoreUrl;
    std::string title;
    std::string email;
    /// Blocks input on the card table; hidden when the manager is created, shown and hidden by others.
    engine::Ref<engine::Object> blockDeskPanel;
    engine::Ref<engine::Object> debugPanel;
    /// The start gate's latch: it opens once per run.
    bool isLogged = false;
    /// The system language's name, and whether the interface knows it.
    std::string my_language;
    bool language_exists = false;
    engine::Ref<AndroidNotificationSystem> notice;
    /// The analytics wrapper; when the scene builder leaves it empty it is looked for by type, and the reports
    /// are skipped while there is none.
    engine::Ref<AppAnalytics> analytics;
    AppAnalytics* AnalyticsWrapper() const;

    /// The failed-attempts counter, kept only in the encrypted store; a missing key reads, and is stored, as 0.
    int numberFailedAttempts() const;
    void SetNumberFailedAttempts(int attempts);

    /// Whole seconds since the Unix epoch, UTC.
    static int GetCurrentDate();
    /// Stores the location of the next level: 0 for level 0, 1 for 1 to 50, 2 for 51 to 100.
    void GetLocation();
    /// The text of a lives notice.
    std::string GetNotification() const;
    /// Writes gold into the gold label of the screen on show, unless gold is being fetched.
    void ShowGold();
    /// Opens a window from its template under "UI Root", or "UI Root Main Menu" when scalable; see add_window.h.
    engine::Object* AddWindow(const engine::Template& window, bool scalable);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // game_manager_gate.cpp
    void OpenStartGate();
    void SetInterfaceLanguage();
    void ScheduleBeginnerNotices();
    // game_manager_focus.cpp
    void OnFocus(bool focused);
};

}  // namespace core
