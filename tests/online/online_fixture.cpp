#include "online/online_fixture.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/events/event_manager.h"
#include "engine/log.h"

namespace online::testing {
namespace {

std::string Json(const platform::EventParameters& parameters) {
    // The ordered kind keeps names in the order they were added. A plain json object would sort
    // them, and the recorded text would no longer show the order in which the game gave them.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters)
        std::visit([&](const auto& v) { object[name] = v; }, value);
    return object.dump();
}

std::string Json(const platform::ResourceAmounts& amounts) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, amount] : amounts)
        object[name] = amount;
    return object.dump();
}

// Indexed by the numeric value of ProgressionStatus, so the order here must follow that enum, and
// a value past 2 would read beyond the array.
constexpr const char* STATUSES[] = {"start", "complete", "fail"};

}  // namespace

// The secret key is left out of the line, so the list of sent events never holds it.
void RecordingAnalytics::Initialize(std::string appKey, std::string /*secretKey*/) {
    sent.push_back("dd init " + appKey);
}

void RecordingAnalytics::CustomEvent(std::string name, platform::EventParameters parameters) {
    sent.push_back(fmt::format("dd custom {} {}", name, Json(parameters)));
}

void RecordingAnalytics::StartProgressionEvent(std::string name, int difficulty) {
    sent.push_back(fmt::format("dd start {} difficulty {}", name, difficulty));
}

// Both amounts are written as JSON objects, so an empty one shows as {} and the line keeps its
// shape.
void RecordingAnalytics::EndProgressionEvent(std::string name, bool successfulCompletion,
                                             platform::ResourceAmounts spent, platform::ResourceAmounts earned) {
    sent.push_back(fmt::format("dd end {} {} spent {} earned {}", name, successfulCompletion ? "won" : "lost",
                               Json(spent), Json(earned)));
}

void RecordingAnalytics::CurrencyAccrual(std::int32_t amount, std::string currencyName, platform::AccrualType type) {
    sent.push_back(fmt::format("dd accrual {} {} {}", amount, currencyName,
                               type == platform::AccrualType::Earned ? "earned" : "purchased"));
}

void RecordingAnalytics::LevelUp(std::int32_t level, platform::ResourceAmounts resources) {
    sent.push_back(fmt::format("dd levelup {} {}", level, Json(resources)));
}

void RecordingAnalytics::InAppPurchase(std::string purchaseId, std::string purchaseType, std::int32_t purchaseAmount,
                                       std::int32_t purchasePrice, std::string purchaseCurrency) {
    sent.push_back(fmt::format("dd inapp {} / {} / {} / {} / {}", purchaseId, purchaseType, purchaseAmount,
                               purchasePrice, purchaseCurrency));
}

// fmt writes a float with the fewest digits that give the same value back: 3.99f appears as 3.99.
void RecordingAnalytics::RealPayment(std::string paymentId, float inAppPrice, std::string inAppName,
                                     std::string inAppCurrencyISOCode) {
    sent.push_back(fmt::format("dd payment {} {} {} {}", paymentId, inAppPrice, inAppName, inAppCurrencyISOCode));
}

void RecordingAnalytics::BusinessEvent(std::string currency, int amount, std::string itemType, std::string itemId,
                                       std::string cartType) {
    sent.push_back(fmt::format("ga business {} {} {} {} {}", currency, amount, itemType, itemId, cartType));
}

// Without arguments this is the start of the other service; the overload with two keys belongs to
// the "dd" one.
void RecordingAnalytics::Initialize() {
    sent.emplace_back("ga init");
}

void RecordingAnalytics::DesignEvent(std::string name) {
    sent.push_back("ga design " + name);
}

void RecordingAnalytics::DesignEvent(std::string name, double value) {
    sent.push_back(fmt::format("ga design {} = {}", name, value));
}

void RecordingAnalytics::ProgressionEvent(platform::ProgressionStatus status, std::string progression) {
    sent.push_back(fmt::format("ga progression {} {}", STATUSES[static_cast<int>(status)], progression));
}

void RecordingAnalytics::ResourceEvent(platform::ResourceFlow flow, std::string currency, float amount,
                                       std::string itemType, std::string itemId) {
    sent.push_back(fmt::format("ga resource {} {} {} {} {}", flow == platform::ResourceFlow::Source ? "source" : "sink",
                               currency, amount, itemType, itemId));
}

// The swap leaves `sent` empty, so the next call returns just what was reported in between.
std::vector<std::string> RecordingAnalytics::Take() {
    std::vector<std::string> taken;
    taken.swap(sent);
    return taken;
}

// Takes the request by value, so the coroutine owns it for as long as it runs.
engine::Routine FakeGameServer::Login(core::PendingRequest request) {
    std::vector<std::string> parts;
    // Empty fields are left out: a plain login is noted as "Login()", one that switches accounts
    // as "Login(socialNetNew=Facebook,userIdNew=7)".
    if (!request.socialNetNew.empty()) parts.push_back("socialNetNew=" + request.socialNetNew);
    if (!request.userIdNew.empty()) parts.push_back("userIdNew=" + request.userIdNew);
    logins.push_back(fmt::format("Login({})", fmt::join(parts, ",")));
    // The instance is null while no store exists, and a login must work then too.
    if (core::SocialManager::Instance) core::SocialManager::Instance->isConnected = true;
    IsLoggedIn = true;
    // Nothing is awaited, but this statement is what makes the function a coroutine.
    co_return;
}

OnlineTest::OnlineTest() {
    // The services get pointers to members of the fixture, which must therefore outlive whatever
    // uses them.
    services.secure = &secure;
    services.preferences = &preferences;
    services.clock = &wallClock;
    services.reachability = &reachability;
    services.random = &random;
    services.social = &social;
    // Both services report to the same object, so the list also shows the order of events between
    // them.
    services.devtodev = &reports;
    services.gameAnalytics = &reports;
    services.dataFolder = folder.path();
    services.app = {"1.0", "android", "com.example.patience", "English"};
    // Has to happen before the scene is created, since the components made below may ask for a
    // service as soon as they exist.
    installed_ = std::make_unique<platform::Services::Install>(services);
    // The handler keeps `this`, so it must be removed before the fixture is gone. Errors and
    // exceptions go into both lists, other lines into `lines` alone.
    logId_ = engine::Log::AddHandler([this](engine::LogType type, std::string_view text) {
        lines.emplace_back(text);
        if (type == engine::LogType::Error || type == engine::LogType::Exception) failures.emplace_back(text);
    });

    scene_ = std::make_unique<engine::Scene>(assets);
    scene_->Create("EventManager").Add<core::EventManager>();
    scene_->Create("UI Root");
    analytics_ = &scene_->Create("DevtodevTarnwick").Add<DevtodevTarnwick>();
    analytics_->appKey = "app-key";
    analytics_->secretKey = "secret-key-of-the-test";
    manager_ = &scene_->Create("GameManager").Add<core::GameManager>();
    manager_->analytics = engine::RefTo<core::AppAnalytics>(*analytics_);
    manager_->googleUrl = "https://games.example.org/thistledown";
    manager_->title = "Thistledown";
    manager_->imageUrl = "https://games.example.org/thistledown/share.png";
    server_ = &scene_->Create("NetworkApi").Add<FakeGameServer>();
    server_->host = "games.example.org/facebook";
    engine::Object& holder = scene_->Create("SocialManager");
    // The holder stays inactive until the store has its server and analytics references, so the
    // store doesn't become active without them.
    holder.SetActive(false);
    store_ = &holder.Add<core::SocialManager>();
    store_->gameServer = engine::RefTo<core::GameServer>(*server_);
    store_->analytics = engine::RefTo<core::Analytics>(*analytics_);
    holder.SetActive(true);
}

OnlineTest::~OnlineTest() {
    // The scene ends while the device stand-ins it uses are still installed.
    scene_.reset();
    // Comes after the end of the scene, so what the scene logs while it is destroyed is still
    // collected.
    engine::Log::RemoveHandler(logId_);
}

// Within a frame the social replies come first and the clock moves next, so the scene sees both
// the finished replies and the new time.
void OnlineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        social.Poll();
        wallClock.Advance(FRAME);
        scene_->Frame(FRAME);
    }
}

void OnlineTest::RunFor(double seconds) {
    // The 0.5 rounds to the nearest frame. A quotient of 59.9999, which the cast alone would cut
    // to 59, becomes 60.
    Frames(static_cast<int>(seconds / FRAME + 0.5));
}

void OnlineTest::StartUp() {
    // Gives the game time for its own first login. What that produced is then dropped, so a test
    // starts with empty records.
    RunFor(2);
    // A failed ASSERT leaves StartUp but not the test that called it.
    ASSERT_TRUE(core::GameServer::IsLoggedIn);
    ASSERT_NE(store().OwnProfile(), nullptr);
    reports.Take();
    server().logins.clear();
    lines.clear();
}

// Reuses the window if the scene already has one, so a second call changes the level of the same
// screen and earlier references stay valid.
FakeLevel& OnlineTest::ShowLevel(int level) {
    engine::Object* window = scene_->Find("LevelWindow");
    FakeLevel& screen = window ? *window->Get<FakeLevel>() : scene_->Create("LevelWindow").Add<FakeLevel>();
    screen.level = level;
    manager().source = "Game";
    return screen;
}

void OnlineTest::WinLevels(int count) {
    // Goes over all levels and not just the first `count`, so a smaller count than before takes
    // stars away again, and 0 clears them all.
    for (int n = 0; n < core::SocialManager::LEVEL_COUNT; ++n)
        store().stars[n] = n < count ? 3 : 0;
}

std::vector<nlohmann::json> OnlineTest::SocialRecord() const {
    std::vector<nlohmann::json> record;
    // The record has one JSON value per line. A file that can't be opened gives an empty list,
    // while a line that is no JSON makes parse throw.
    std::ifstream in(social.record().file().file());
    for (std::string line; std::getline(in, line);)
        record.push_back(nlohmann::json::parse(line));
    return record;
}

std::vector<std::string> OnlineTest::Messages() const {
    // The code is the word right after this prefix, up to the next space. The prefix has 21
    // characters, so with "error_block" the space is found at 32 and 11 characters are taken. With
    // no space after the code, the rest of the line is taken.
    constexpr std::string_view PREFIX = "SM ServicesMessage - ";
    std::vector<std::string> codes;
    for (const std::string& line : lines)
        if (line.starts_with(PREFIX))
            codes.push_back(line.substr(PREFIX.size(), line.find(' ', PREFIX.size()) - PREFIX.size()));
    return codes;
}

}  // namespace online::testing
