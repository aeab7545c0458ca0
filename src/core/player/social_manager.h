#pragma once
/// The player-state store: one component that lives for the whole run and holds everything the game knows about
/// the player (profile, stars and points of every level, gold, lives, shop items, magic cards and boosters,
/// prices, daily counters, the wheel, the promotions, sound). Its persistent half is three records and a few
/// profile keys in the encrypted store. Each concern has its own file beside social_manager.cpp: _records (the
/// record operations), _first_run (a new player's records), _saves (the local saves), _promotions (the promotion
/// badge), _lives and _lives_display, _daily (the daily reset), _support (the support mail) and _services_message;
/// the start-up and the server-backed changes live in _login and _requests, the social network in _social.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/player/action_data.h"
#include "core/player/life_regeneration.h"
#include "core/player/pending_request.h"
#include "core/player/shop_items.h"
#include "core/player/social_data.h"
#include "core/player/store_kind.h"
#include "core/player/var_record.h"
#include "core/roles/analytics.h"
#include "core/roles/game_server.h"
#include "core/roles/price_texts.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/template.h"

namespace platform {
class KeyValueStore;
class SocialNetwork;
struct LoginResult;
struct GraphResult;
}  // namespace platform

namespace core {

class SocialManager : public engine::Component {
  public:
    static constexpr int LEVEL_COUNT = 500;
    static constexpr int MAGIC_KINDS = 4;
    static constexpr int WHEEL_SEGMENTS = 8;
    static constexpr int TOP_PLACES = 10;
    static constexpr int LANGUAGE_COUNT = 8;
    static constexpr int MAX_LIFE = core::MAX_LIFE;
    static constexpr int LIFE_REFILL_SECONDS = core::LIFE_REFILL_SECONDS;
    /// The first name of a new player, who has not signed in to a social network yet.
    static constexpr std::string_view NEW_PLAYER_NAME = "Player";

    static constexpr std::string_view starsAndPointsZPPKey = "starsAndPointsZPPKey";
    static constexpr std::string_view groupVarsZPPKey = "groupVarsZPPKey";
    static constexpr std::string_view magicCardAndBoostersZPPKey = "magicCardAndBoostersZPPKey";

    /// The store of this run; set when the component is created, cleared when the scene ends.
    static inline SocialManager* Instance = nullptr;

    // Connection.
    bool isConnected = false;
    std::string UserId;
    std::map<std::string, std::shared_ptr<core::SocialData>> SocialData;
    std::map<std::string, std::shared_ptr<core::SocialData>> SocialDataTopAll;
    std::map<std::string, core::ActionData> ActionData;
    /// The game server's numeric address and port that the start-up pings; settings.
    std::string serverIp;
    int serverPort = 0;
    int minPing = 1500;
    core::Store store = core::Store::Default;
    std::array<std::string, LANGUAGE_COUNT> socialLanguage{"Russian",    "English", "Spanish", "French",
                                                           "Portuguese", "Italian", "German",  "Japanese"};
    std::string socialNet;
    std::string lang;

    // Progress: level n at index n - 1.
    std::array<int, LEVEL_COUNT> stars{};
    std::array<int, LEVEL_COUNT> points{};
    /// User ids of the top places: "0" marks a place without a player, "-1" a place not filled yet.
    std::array<std::string, TOP_PLACES> topFriends{"-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"};
    std::array<std::string, TOP_PLACES> topAll{"-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"};

    // Economy. gold and give_gold read -1 while a gold request runs.
    int life = -1;
    int life_time = -1;
    int life_timer = -1;
    int gold = -1;
    int give_gold = -1;
    ShopLots itemsLot = GooglePlayLots();
    ShopGold itemsGold = ShopItemGold();
    ShopPrices itemsPrice = ShopItemPrices();
    ShopLots itemsLotGooglePlay = GooglePlayLots();
    ShopGold itemsGoldGooglePlay = ShopItemGold();
    ShopPrices itemsPriceGooglePlay = ShopItemPrices();
    ShopLots itemsLotAppStore = AppStoreLots();
    ShopGold itemsGoldAppStore = ShopItemGold();
    ShopPrices itemsPriceAppStore = ShopItemPrices();
    int tutorialLevel = -1;
    int story = -1;
    float musicOn = -1;
    float soundOn = -1;
    int cartoon = -1;
    /// Seconds left of promotion slots "0" and "1"; -1 while being asked for.
    int action_timer = -1;
    int action_timer2 = -1;
    std::string language = "-1";
    int best_position = -1;
    std::array<std::string, MAGIC_KINDS> magic_lot{"buy_booster_back", "buy_booster_next", "buy_booster_turn",
                                                   "buy_booster_free"};
    std::array<int, MAGIC_KINDS> magic_cards{1, 1, 1, 1};
    std::array<int, MAGIC_KINDS> magic_price{12, 12, 15, 18};
    std::array<int, MAGIC_KINDS> first_magic{0, 0, 0, 0};
    /// Owned boosters: five extra cards, joker.
    std::array<int, 2> extra5_joker{0, 0};
    int current_magic_card = -1;
    std::array<bool, MAGIC_KINDS> is_magic{false, false, false, false};
    int location = 1;
    int next_level = 1;

    // Daily counters, and the promotion popup mark.
    int counter_rewarded_video = 0;
    int life_rewarded_video = 0;
    int counter_day_bonus = 0;
    int counter_action = 0;

    // The wheel: segment 0 first; "{store}" becomes the store's name at start-up.
    std::array<std::string, WHEEL_SEGMENTS> wheel_lot{
        "wheel_booster_back",       "wheel_gold_1",       "wheel_booster_next", "wheel_gold_2", "wheel_booster_turn",
        "wheel_{store}_newbie_set", "wheel_booster_free", "wheel_free_spin"};
    std::array<int, WHEEL_SEGMENTS> wheel_count{9, 18, 1, 1, 1, 1, 1, 0};
    /// Segments drawn with the 1-in-100 chance, and those drawn otherwise.
    std::array<int, 5> percent_1{1, 3, 5, 6, 7};
    std::array<int, 3> percent_99{0, 2, 4};
    int counter_spin_wheel = 0;
    int spin_price = 15;
    int reward_index = 0;
    int undo_move_price = 2;
    int isPayment = 0;
    /// The day of the last daily reset, "M/d/yyyy"; "empty" before the first.
    std::string start_date = "empty";
    int pingTime = 0;

    // Gold prices of the in-level boosters and the continue offers.
    int BUY_BOOSTER_CARDS = 12;
    int BUY_BOOSTER_JOKER = 12;
    int BUY_BOOSTER_BANDAGE = 12;
    int BUY_BOOSTER_LOCK = 12;
    int BUY_BOOSTER_LIANA = 12;
    int BUY_BOOSTER_BRANCH = 12;
    int BUY_BOOSTER_CHAIN = 12;
    int BUY_BOOSTER_PACK_2 = 12;
    int BUY_BOOSTER_PACK_3 = 19;
    int BUY_BOOSTER_PACK_4 = 29;
    int BUY_BOOSTER_PACK_5 = 39;
    int GoOn_X5 = 9;
    int GoOn_X10 = 15;
    int GoOn_Joker = 9;
    int GoOn_2Joker = 15;
    int GoOn_X5Joker = 15;
    int GoOn_X5JokerFree = 19;
    /// Full lives; gold is shown as paid at once when they are bought, and the server's reply later replaces it.
    static constexpr int BUY_LIFE_PRICE = 9;

    // Daily limits, and the counter_action value that marks the promotion popup as due.
    int NUM_SPIN_WHEEL = 1;
    int NUM_COUNT_DAY_BONUS = 1;
    int NUM_LIFE_REWARDED_VIDEO = 5;
    int NUM_REWARDED_VIDEO = 3;
    int ACTION = 1;

    /// Builders of the three records of a first run.
    VarRecord starsAndPointsDic, groupVarsDic, magicCardAndBoostersDic;

    // Settings filled by the scene builder.
    /// The support mail address and the mail's subject; without an address the mail opens nothing.
    std::string supportEmail;
    std::string title;
    /// The service-error window, made under the interface root for each message.
    engine::Template servicesMessageWindow;

    // Higher-layer services, filled by the scene builder; a call finds none while they are not built.
    engine::Ref<core::Analytics> analytics;
    engine::Ref<core::PriceTexts> priceTexts;
    engine::Ref<core::GameServer> gameServer;

    // Accessors.
    std::array<int, LEVEL_COUNT>& Stars() { return stars; }
    std::array<int, LEVEL_COUNT>& Points() { return points; }
    /// The gold of the saved group record, read at each call, not the field.
    int GetGold() const;
    /// The player's own profile record, or nullptr before the start-up has made it.
    core::SocialData* OwnProfile() const;

    // Records (social_manager_records.cpp).
    static VarRecord StringToDic(std::string_view text);
    static std::string DicToString(const VarRecord& record);
    VarRecord DicFromZPPKey(std::string_view key) const;
    std::optional<std::string> GetValueFromVar(std::string_view key, std::string_view name) const;
    static std::optional<std::string> GetValueFromVar(const VarRecord& record, std::string_view name);
    /// Rewrites the stored record, also when nothing changed; a missing name is not added and a value that
    /// would damage the record is refused.
    void SetValueToVar(std::string_view key, std::string_view name, std::string value);
    static void SetValueToVar(VarRecord& record, std::string_view name, std::string value);
    /// Stores the record's text under the key.
    void StoreRecord(std::string_view key, const VarRecord& record);
    /// A number of a loaded record. A name that is missing or unreadable gives its first-run value and one
    /// error line naming the record and the name.
    int RecordInt(const VarRecord& record, std::string_view key, std::string_view name) const;
    float RecordFloat(const VarRecord& record, std::string_view key, std::string_view name) const;
    /// Numbers as the records write them: decimal integers, floats with up to seven significant digits.
    static std::string IntText(int value);
    static std::string FloatText(float value);

    // A new player's records (social_manager_first_run.cpp).
    VarRecord FirstRunStarsAndPoints() const;
    VarRecord FirstRunGroupVars() const;
    VarRecord FirstRunMagic() const;
    /// The first-run value of a name of a record, or none for a name that the record never holds.
    std::optional<std::string> FirstRunValue(std::string_view key, std::string_view name) const;
    /// Stores the three first-run records and the profile keys of a new player.
    void WriteFirstRun();

    // Local saves (social_manager_saves.cpp): each sets its field and stores it; none talks to the server.
    void SaveMusicOn(float volume);
    void SaveSoundOn(float volume);
    void SaveLanguage(const std::string& chosen);
    void SaveLocation(int num_location);
    void SaveNextLevel(int next);
    void SaveCounterRewardedVideo(int counter);
    void SaveLifeRewardedVideo(int life_video);
    void SaveCounterDayBonus(int counter);
    void SaveCounterSpinWheel(int counter);
    void SaveCounterAction(int counter);

    // Promotions (social_manager_promotions.cpp).
    /// Fills the promotion badge of the open window from both slots and the shop items; `action` is the
    /// window's promotion panel, shown when something is promoted, or nullptr.
    void ActionCalculation(engine::Object* action);

    // Lives (social_manager_lives.cpp).
    /// Applies a change of lives (negative to spend, 0 to recompute only), makes up the lives that came back
    /// meanwhile and saves them.
    void LifeData(int lifeMinus);
    void LifeFull();
    /// Redraws the lives display of the screen on show.
    void LifeButtonRefresh();
    /// Stores life and life_time in the group record.
    void SaveLives();

    // The daily reset (social_manager_daily.cpp).
    void RestartDate();

    // Others.
    static bool IsLevelTutorial(int level);
    /// The map and the locations screens call it when they first see the player logged in; nothing is cleared.
    void ClearProgress() {}
    void SendMailToSupport();
    /// Opens the service-error window for the code.
    void ServicesMessage(std::string_view error);

    // Start-up and the login (social_manager_login.cpp, _loading.cpp).
    /// Starts a login that carries `request`; a login that ends without the logged-in flag, but for a blocked
    /// account or an outdated app, leaves the player logged in offline so that the next request logs in again.
    void StartLogin(PendingRequest request, bool startUp = false);

    // Server-backed changes (social_manager_requests.cpp): each sends its request now, through a login that
    // carries it, or takes its own offline branch. None waits for the server.
    void UpdateData(int level, int stars, int points);
    /// The device's part of UpdateData: the level's stars and points stored, never lowered, with the gold.
    void SaveLevelResult(int level, int stars, int points);
    void SelectData(int level);
    void ActionTimer();
    void BuyGold(std::string lot, std::string transactionID, std::string sig);
    void GoldData(std::string target);
    void GiveData(std::string target);
    void UseData(std::string targets);
    void WheelData(std::string target);
    void LeaderboardData();
    void SaveTutorial(int level);
    void SaveStory(int story);
    /// The version check of the shop; it never logs in and shows nothing offline.
    void MinVersion();
    /// Whether the device is reachable now; it does not look at isConnected.
    static bool IsConnection();

    /// The encrypted store of the run.
    static platform::KeyValueStore& Secure();

    // The social network (social_manager_social.cpp). The four operations that the player starts (log-in, log-out,
    // invitation, sharing) show the no-connection message when the device is unreachable, and send nothing.
    static constexpr std::array<std::string_view, 2> READ_PERMISSIONS{"public_profile", "email"};
    static constexpr std::string_view PROFILE_QUERY = "/me?fields=id,first_name,last_name,picture";
    static constexpr std::string_view INVITE_FILTER = "app_non_users";
    static constexpr std::string_view INVITE_MESSAGE_TERM = "Store/Invite_message";
    /// Starts the social network's SDK, or tells it of the app's activation when it has started already.
    void InitFB();
    void InitCallback();
    /// Stops game time while the social network's own screens cover the game.
    void OnHideGame(bool isGameShown);
    void LoginFB();
    void AuthCallback(const platform::LoginResult& result);
    /// Asks for the signed-in player's social profile.
    void ConnectToFacebook();
    /// Takes the profile into the own record and logs in to the game server with the social id.
    void GetMyProfile(const platform::GraphResult& result);
    /// Signs out of the social network; the game account stays as it is.
    void LogoutFB();
    /// Invites friends who do not play yet, or starts the social sign-in when nobody is signed in.
    void InviteFriends();
    /// Shares a post on the player's feed: the game's store link and picture with `text` as its description.
    void PostToWall(std::string text);
    /// The names and picture address of a social profile, as JSON text, into the own record and the encrypted
    /// store; the profile's id, or none when the text is not a profile. A missing name stops it there, and what
    /// was taken before stays.
    std::optional<std::string> TakeSocialProfile(const std::string& rawResult);
    /// The social network of the run, or nullptr.
    static platform::SocialNetwork* SocialSdk();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void TakeCreationDefaults();
    engine::Routine CheckPing();
    engine::Routine LoginApi();
    engine::Routine RunLogin(PendingRequest request, bool startUp);
    void LoadProfile();
    void LoadRecords();
    void ApplyStoreName();
    void AvatarStep();
    void OfflineSetUp(bool closingLogin);
    void GoldPending();
    engine::Routine GoldDataLocal();

    /// Set once a message has told the player that the app is leaving (outdated app, blocked account).
    bool leavingApp_ = false;
};

}  // namespace core
