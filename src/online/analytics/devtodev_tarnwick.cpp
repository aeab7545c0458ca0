/*
 * Turns what happens in the game into reports for two analytics services. The event methods here
 * build their texts and hand them to Report, which sends one custom event to the first service and
 * the design events to the second, skipping a service that is absent. The level in a report comes
 * from the level screen or, for some reports, from the stars kept by the social manager. The
 * counters of the attempt live in the component itself and last until ResetParams clears them.
 */
#include "online/analytics/devtodev_tarnwick.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/roles/level_screen.h"
#include "engine/scene.h"
#include "engine/static_reset.h"
#include "platform/services.h"

namespace online {
namespace {

const engine::StaticReset resetInstance{[] { DevtodevTarnwick::_instance = nullptr; }};

constexpr std::string_view LEVEL_WINDOW = "LevelWindow";
constexpr const char* YES = "true";

/// The wheel's sectors by the index that the spin stored, as the wheel's report names them.
constexpr std::string_view WHEEL_RESULTS[] = {"Aside",   "Gold_9",     "Next_card",         "Gold_18",
                                              "Face-up", "Newbie_Set", "Obstacles_remover", "Spin"};

}  // namespace

void DevtodevTarnwick::Awake() {
    _instance = this;
}

void DevtodevTarnwick::OnDestroy() {
    // A newer component may have put itself into _instance in its own Awake; the check keeps the
    // old one's end from clearing that pointer.
    if (_instance == this) _instance = nullptr;
}

void DevtodevTarnwick::Start() {
    if (platform::DevtodevService* devtodev = platform::Services::Current().devtodev)
        devtodev->Initialize(appKey, secretKey);
}

void DevtodevTarnwick::Design(const std::string& name) {
    if (platform::GameAnalyticsService* service = platform::Services::Current().gameAnalytics)
        service->DesignEvent(name);
}

void DevtodevTarnwick::Design(const std::string& name, double value) {
    if (platform::GameAnalyticsService* service = platform::Services::Current().gameAnalytics)
        service->DesignEvent(name, value);
}

void DevtodevTarnwick::Report(std::string name, platform::EventParameters parameters,
                              std::initializer_list<std::string> design) {
    // The two services are looked up separately, so a missing first service does not hold back the
    // design events. The name and the parameters are moved away here and must not be read further
    // down.
    if (platform::DevtodevService* devtodev = platform::Services::Current().devtodev)
        devtodev->CustomEvent(std::move(name), std::move(parameters));
    for (const std::string& event : design)
        Design(event);
}

std::string DevtodevTarnwick::Source() const {
    const core::GameManager* manager = core::GameManager::Instance();
    // Without a manager the text is empty and so differs from GAME_SOURCE, which makes GetLevel
    // fall back to GetMaxLevel.
    return manager ? manager->source : std::string();
}

std::optional<int> DevtodevTarnwick::LevelOnScreen() const {
    const engine::Object* window = scene().Find(LEVEL_WINDOW);
    // The window may exist without a LevelScreen component; both cases end in nullopt, so callers
    // have to test the result before they use it.
    const core::LevelScreen* level = window ? window->Get<core::LevelScreen>() : nullptr;
    if (!level) return std::nullopt;
    return level->CurrentLevel();
}

int DevtodevTarnwick::GetMaxLevel() const {
    const core::SocialManager* store = core::SocialManager::Instance;
    if (!store) return 0;
    // Stars of 3, 2, 0, 1 give 2: the search stops at the first zero, and stars won beyond the gap
    // do not count. A result of 0 can mean that there is no store, that the first level has no
    // stars or that every level has some.
    const auto first = std::ranges::find(store->stars, 0);
    return first == store->stars.end() ? 0 : static_cast<int>(first - store->stars.begin());
}

int DevtodevTarnwick::GetLevel() const {
    // The game never shows the level screen's name without the screen; should it, the frontier stands in.
    if (Source() == GAME_SOURCE)
        if (const auto level = LevelOnScreen()) return *level;
    return GetMaxLevel();
}

void DevtodevTarnwick::ResetParams() {
    // A counter added to the class has to join this list too, or its amount runs on into the
    // reports of later attempts.
    for (std::int32_t* counter : {&start_level_gold, &spent_gold, &additional_cards_5, &joker, &ropes_remover, &key,
                                  &vine_remover, &branch_remover, &chain_remover, &aside, &next_card, &faceup,
                                  &obstacles_remover, &earned_gold, &stars, &video_gold})
        *counter = 0;
    // Lets the next StartLevel take the gold from the store again, unless TakeStartLevelGold has
    // supplied it before then.
    startGoldTaken_ = false;
}

void DevtodevTarnwick::AddVideoGold() {
    // EndLevel adds video_gold to spent_gold: with 30 spent and 20 from videos it reports 50.
    // Without a store nothing is added.
    if (const core::SocialManager* store = core::SocialManager::Instance) video_gold += store->itemsGold[VIDEO_ITEM];
}

void DevtodevTarnwick::AppLaunch() {
    Report("App launch", {{"launch", YES}}, {"App_launch"});
}

void DevtodevTarnwick::GameStarted() {
    Report("Game started", {{"start", YES}}, {"Game_started"});
}

void DevtodevTarnwick::AdsTap() {
    Report("Ads tap", {{"tap", YES}}, {"Ads_tap"});
}

void DevtodevTarnwick::LevelsBlockSelection(std::string num_block) {
    Report("Levels block selection", {{"block", num_block}}, {"Levels_block_selection:" + num_block});
}

void DevtodevTarnwick::LevelSelection(int num_level) {
    Report("Levels selection", {{"level", num_level}}, {fmt::format("Level_selection:{}", num_level)});
}

void DevtodevTarnwick::ExitLevelTap() {
    const auto n = LevelOnScreen();
    if (!n) return;
    // The tap goes out under two design names, one led by the level and one by the event; level 12
    // gives "Level_12:ExitLevelTap" and "ExitLevelTap:Level_12".
    Report("Exit tap", {{"level", *n}, {"tap", YES}},
           {fmt::format("Level_{}:ExitLevelTap", *n), fmt::format("ExitLevelTap:Level_{}", *n)});
}

void DevtodevTarnwick::ReturnTap() {
    const auto n = LevelOnScreen();
    if (!n) return;
    Report("Return tap", {{"level", *n}, {"tap", YES}},
           {fmt::format("Level_{}:ReturnTap", *n), fmt::format("ReturnTap:Level_{}", *n)});
}

void DevtodevTarnwick::UndoTap() {
    const auto n = LevelOnScreen();
    if (!n) return;
    Report("Undo tap", {{"tap", YES}, {"Location", *n}},
           {fmt::format("Level_{}:Undo tap", *n), fmt::format("Undo_tap:Level_{}", *n)});
}

void DevtodevTarnwick::StoreOpen() {
    // Unlike the taps inside a level, this report is sent without a level screen as well, since
    // GetLevel then falls back to the stars in the store.
    const int r = GetLevel();
    Report("Store open", {{"Source", Source()}, {"Location", r}},
           {fmt::format("Level_{}:Store_open", r), fmt::format("Store_open:Level_{}", r)});
}

void DevtodevTarnwick::VideoLife() {
    const int r = GetLevel();
    Report("Video for life", {{"Source", Source()}, {"Location", r}},
           {fmt::format("Level_{}:VideoLife", r), fmt::format("VideoLife:Level_{}", r)});
}

void DevtodevTarnwick::FriendsInvitation() {
    const int r = GetLevel();
    Report("Friends invitation", {{"Location", r}},
           {fmt::format("Level_{}:Friends_invitation", r), fmt::format("Friends_invitation:Level_{}", r)});
}

void DevtodevTarnwick::RateAlert(std::string choice) {
    // The level goes into the design event only, and the choice into the custom event only.
    const int r = GetLevel();
    Report("Rate alert", {{"Choice", std::move(choice)}}, {fmt::format("Rate_alert:Level_{}", r)});
}

void DevtodevTarnwick::CustomEvent(std::string eventName, std::string parameter, std::string value) {
    // Built before the call below, which moves `parameter` and `value` away.
    std::string design = parameter + "_" + value;
    Report(std::move(eventName), {{std::move(parameter), std::move(value)}}, {std::move(design)});
}

void DevtodevTarnwick::SpecialOfferBuy() {
    // The reason is read from the component, so reasonBuyingSale has to be set before this call;
    // ResetParams leaves it as it is.
    Report("Special offer buy", {{"Reason", reasonBuyingSale}, {"Button buy tap", YES}},
           {"Special_offer_buy:" + reasonBuyingSale});
}

void DevtodevTarnwick::WheelOfFortuneDisplay() {
    Report("Wheel of fortune display", {{"Button fortune tap", YES}}, {"Wheel_of_fortune_display"});
}

void DevtodevTarnwick::WheelOfFortuneBuy() {
    Report("Wheel of fortune buy", {{"Button buy tap", YES}}, {"Wheel_of_fortune_buy"});
}

void DevtodevTarnwick::WheelOfFortuneStart(std::string price) {
    const core::SocialManager* store = core::SocialManager::Instance;
    // The result is not passed in but read from the store, so the spin must have stored its
    // reward_index before this report. Without a store, -1 fails the range check below.
    const int index = store ? store->reward_index : -1;
    // Keeps the lookup inside the table's eight names, 0 to 7. An index of 3 with a price of "50"
    // reports "Wheel_of_fortune_start:50:Gold_18".
    const bool known = index >= 0 && index < static_cast<int>(std::size(WHEEL_RESULTS));
    const std::string result(known ? WHEEL_RESULTS[index] : "");
    Report("Wheel of fortune start", {{"Price", price}, {"Result", result}},
           {fmt::format("Wheel_of_fortune_start:{}:{}", price, result)});
}

}  // namespace online
