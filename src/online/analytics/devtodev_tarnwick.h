#pragma once
/// The one component through which the game reports what the player does to the two analytics services (and,
/// for special offers, to the social network's app events). Callers name a method only; each report is sent at
/// once and nothing comes back. It also keeps the counters of the attempt in play, which the level flow fills and
/// EndLevel sends. The plain reports are here; the end of a level is in _level.cpp, offers, purchases, videos and
/// the wheel in _offers.cpp.
#include <cstdint>
#include <optional>
#include <string>

#include "core/roles/shell_analytics.h"
#include "platform/analytics_service.h"

namespace core {
class LevelScreen;
}

namespace online {

class DevtodevTarnwick : public core::ShellAnalytics {
  public:
    /// The wrapper of the run; set when the component is created, cleared when the scene ends.
    static inline DevtodevTarnwick* _instance = nullptr;

    /// The screen on show, as the game manager names it, while the level screen is the current one.
    static constexpr std::string_view GAME_SOURCE = "Game";
    /// The shop item whose gold a rewarded video pays.
    static constexpr int VIDEO_ITEM = 5;

    // Settings of the first service, filled by the scene builder.
    std::string appKey;
    std::string secretKey;

    // The counters of the attempt in play, in the order the level's end reports them.
    std::int32_t start_level_gold = 0;
    std::int32_t spent_gold = 0;
    std::int32_t additional_cards_5 = 0;
    std::int32_t joker = 0;
    std::int32_t ropes_remover = 0;
    std::int32_t key = 0;
    std::int32_t vine_remover = 0;
    std::int32_t branch_remover = 0;
    std::int32_t chain_remover = 0;
    std::int32_t aside = 0;
    std::int32_t next_card = 0;
    std::int32_t faceup = 0;
    std::int32_t obstacles_remover = 0;
    std::int32_t earned_gold = 0;
    std::int32_t stars = 0;
    std::int32_t video_gold = 0;

    /// The window in which a promotion's buy button was last offered; goodsSale and priceSale are the role's.
    std::string reasonBuyingSale;

    // One custom event and its design events each.
    void AppLaunch() override;
    void GameStarted() override;
    void AdsTap();
    void LevelsBlockSelection(std::string num_block);
    void LevelSelection(int num_level);
    /// Sends nothing while the scene has no level screen.
    void ExitLevelTap() override;
    void ReturnTap();
    void UndoTap();
    void StoreOpen();
    void VideoLife();
    void FriendsInvitation() override;
    void RateAlert(std::string choice) override;
    /// The design event is `parameter` "_" `value`: the event's name takes no part in it.
    void CustomEvent(std::string eventName, std::string parameter, std::string value) override;
    void SpecialOfferBuy();
    void WheelOfFortuneDisplay();
    void WheelOfFortuneBuy();
    void WheelOfFortuneStart(std::string price);

    // Offers, purchases and rewards (devtodev_tarnwick_offers.cpp).
    void VideoGold();
    void DRGold(int gold, std::string weekDay);
    void Purchase(bool action, std::string item_name);
    void ShowSpecialOffer(std::string idOffer, std::string idPack);
    void BuySpecialOffer(std::string idOffer, std::string idPack);
    void SpecialOfferDisplay(std::string reason);

    // The level (devtodev_tarnwick_level.cpp).
    void Share(const core::LevelScreen& level);
    /// A level was dealt. When no start window has given the counters their gold since they were last cleared (a
    /// level dealt again after its window's exit), the gold is taken now, so that the gold spent is measured
    /// from the level's own start.
    void StartLevel(int level);
    /// The gold as the level's start window opens, which the attempt's gold spent is measured from.
    void TakeStartLevelGold(std::int32_t gold);
    void EndLevel(int level, bool win);
    void LevelUp(int level);
    /// The first service's difficulty of a level: 1 up to level 6, then 1, 2, 3 in turn from level 7.
    static int Difficulty(int level);

    /// Every counter to 0; the texts stay.
    void ResetParams();
    void AddVideoGold();
    /// The 0-based index of the first level without stars, which is the number of levels won in a row from the
    /// first; 0 when every level has stars.
    int GetMaxLevel() const;
    /// The level that reports name: the level on screen while the game is the current screen, else GetMaxLevel.
    int GetLevel() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    /// What a special offer's reports say of a pack that is shown or bought.
    struct OfferWords {
        std::string_view customEvent;
        std::string_view verb;
        std::string_view appEvent;
    };
    void SpecialOfferReports(const OfferWords& words, const std::string& idOffer, const std::string& idPack);
    /// The custom event, then the design events in order.
    void Report(std::string name, platform::EventParameters parameters, std::initializer_list<std::string> design);
    void Design(const std::string& name);
    void Design(const std::string& name, double value);
    std::string Source() const;
    /// The level screen's current level, when "LevelWindow" is shown.
    std::optional<int> LevelOnScreen() const;

    /// start_level_gold holds the gold of a start window or of a deal since the counters were last cleared.
    bool startGoldTaken_ = false;
};

}  // namespace online
