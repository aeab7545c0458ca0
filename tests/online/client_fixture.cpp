#include "client_fixture.h"

#include <cmath>

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "engine/log.h"

namespace online::testing {
namespace {

/// Hears every result event of server work, and the gold flow, into the test's list.
class Hearer : public engine::Component {
  public:
    // Borrowed from the test and set only after the component was added. The listeners read it
    // when an event comes, not when they are registered, so no event may be sent before it is set.
    std::vector<std::string>* heard = nullptr;

  protected:
    void OnEnable() override {
        for (std::string_view name : EVENTS)
            core::EventManager::StartListening(name,
                                               {*this, std::string(name), [this, name] { heard->emplace_back(name); }});
        // GoldFlow is a signal of the client itself and does not pass through the event manager,
        // so it needs its own subscription.
        NetworkApi::GoldFlow.Subscribe({*this, "GoldFlow", [this] { heard->emplace_back("GoldFlow"); }});
    }

  private:
    // Only events listed here reach the list; a result event left out would go unnoticed by the
    // tests that compare it.
    static constexpr std::string_view EVENTS[] = {
        core::ServerResultEvent::SelectData_done,        core::ServerResultEvent::GoldData_done,
        core::ServerResultEvent::GoldData_wheel_success, core::ServerResultEvent::GoldData_undo_success,
        core::ServerResultEvent::GoldData_wheel_error,   core::ServerResultEvent::UseData_success,
        core::ServerResultEvent::UseData_error,          core::ServerResultEvent::GiveData_success,
        core::ServerResultEvent::GiveData_error,         core::ServerResultEvent::WheelData_success,
        core::ServerResultEvent::WheelData_error};
};

void Add(Reply& reply, std::string_view name, int n, std::string value) {
    reply[fmt::format("{}{}", name, n)] = std::move(value);
}

}  // namespace

// Takes the text between the mark and the next "&": "?method=give&user_id=1" gives "give". Without
// an "&" the length is larger than the rest, and substr stops at the end of the address.
std::string FakeHttp::Method(std::string_view url) {
    constexpr std::string_view MARK = "?method=";
    const std::size_t at = url.find(MARK);
    if (at == std::string_view::npos) return "";
    const std::size_t from = at + MARK.size();
    return std::string(url.substr(from, url.find('&', from) - from));
}

std::vector<std::string> FakeHttp::UrlsOf(std::string_view method) const {
    std::vector<std::string> found;
    for (const std::string& url : urls)
        if (Method(url) == method) found.push_back(url);
    return found;
}

std::shared_ptr<platform::HttpRequest> FakeHttp::Get(std::string url) {
    auto request = std::make_shared<platform::HttpRequest>();
    // The method is read before the address is moved into the list on the next line.
    auto queue = answers.find(Method(url));
    urls.push_back(std::move(url));
    testing::Answer answer = Answer::NoConnection();
    // Each queued answer serves one request. Once the queue is used up, further requests of the
    // method fail as without a connection.
    if (queue != answers.end() && !queue->second.empty()) {
        answer = queue->second.front();
        queue->second.pop_front();
    }
    if (!answer.reached) {
        request->Fail("could not connect");
    } else {
        // Status and text are set before the request is completed. Any status but 200 counts as a
        // failure, yet the body stays readable.
        request->status = answer.status;
        request->text = answer.body;
        if (answer.status == 200)
            request->Finish();
        else
            request->Fail(fmt::format("HTTP {}", answer.status));
    }
    return request;
}

ClientTest::ClientTest() {
    services.secure = &secure;
    services.preferences = &preferences;
    services.clock = &wallClock;
    services.reachability = &reachability;
    services.random = &random;
    services.http = &http;
    services.app = {"1.27", "android", "com.example.patience", "English"};
    installed_ = std::make_unique<platform::Services::Install>(services);
    // Added before the scene exists, so that lines logged while it is built are kept too.
    logId_ = engine::Log::AddHandler([this](engine::LogType type, std::string_view text) {
        lines.emplace_back(text);
        if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.emplace_back(text);
    });
    scene_ = std::make_unique<engine::Scene>(assets);
    scene_->Create("EventManager").Add<core::EventManager>();

    engine::Object& clientObject = scene_->Create("NetworkApi");
    // The object stays inactive until the settings are filled in, so that the client becomes
    // active with all of them in place.
    clientObject.SetActive(false);
    client_ = &clientObject.Add<NetworkApi>();
    client_->host = HOST;
    client_->appSecret = APP_SECRET;
    client_->key = KEY;
    client_->iv = IV;
    clientObject.SetActive(true);

    // The store's own start-up stays off: each test sets up the player it needs.
    engine::Object& storeObject = scene_->Create("SocialManager");
    storeObject.SetActive(false);
    store_ = &storeObject.Add<core::SocialManager>();
    store_->gameServer = engine::RefTo<core::GameServer>(*client_);
    storeObject.SetActive(true);
    store_->SetEnabled(false);
    store_->WriteFirstRun();
    // The saved gold is 40 while the gold in memory is set to -1 further down, which lets a test
    // see which of the two a reply changed.
    store_->SetValueToVar(core::SocialManager::groupVarsZPPKey, "gold", fmt::format("{}", SAVED_GOLD));
    // The shop items, which the start-up adds to the group record.
    core::VarRecord group = store_->DicFromZPPKey(core::SocialManager::groupVarsZPPKey);
    // Names count from 1 and the arrays from 0: itemsLot1 comes from itemsLot[0].
    for (int n = 1; n <= core::ActionData::ITEM_COUNT; ++n) {
        group.Add(fmt::format("itemsLot{}", n), store_->itemsLot[n - 1]);
        group.Add(fmt::format("itemsGold{}", n), core::SocialManager::IntText(store_->itemsGold[n - 1]));
        group.Add(fmt::format("itemsPrice{}", n), core::SocialManager::FloatText(store_->itemsPrice[n - 1]));
    }
    // The record was read after the gold was saved, so writing it back whole keeps that entry.
    store_->StoreRecord(core::SocialManager::groupVarsZPPKey, group);
    store_->UserId = USER_ID;
    store_->socialNet = "Guest";
    store_->lang = "English";
    // Filed under the same id as UserId, which Own() relies on when it looks the profile up.
    auto own = std::make_shared<core::SocialData>();
    own->ViewerId = USER_ID;
    own->FirstName = "Player";
    own->Photo = "https://games.example.org/facebook/images/avatar/avatar3.png";
    store_->SocialData[own->ViewerId] = own;
    store_->ActionData["0"];
    store_->ActionData["1"];
    store_->gold = store_->give_gold = -1;
    client_->AuthKey = AUTH_KEY;

    scene_->Create("Hearer").Add<Hearer>().heard = &heard;
    Frames();
}

ClientTest::~ClientTest() {
    // The scene ends while the device stand-ins it uses are still installed.
    scene_.reset();
    // The handler writes into lists of this object, so it must not outlive it. It goes after the
    // scene, so that lines logged while the scene ends are still taken.
    engine::Log::RemoveHandler(logId_);
}

void ClientTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so code that runs in the frame already reads the new time.
        wallClock.Advance(FRAME);
        scene_->Frame(FRAME);
    }
}

void ClientTest::RunFor(double seconds) {
    // Rounded, because the division by 1/60 may fall just below a whole number and a plain cast
    // would then lose a frame.
    Frames(static_cast<int>(std::lround(seconds / FRAME)));
}

void ClientTest::Run(engine::Routine routine) {
    store_->StartRoutine(std::move(routine));
    // Enough for a routine with one request, which is complete as soon as it is made. A routine
    // that waits longer needs more frames from the test.
    Frames(2);
}

void ClientTest::Answered(std::string_view method, testing::Answer answer, engine::Routine routine) {
    // The answer has to be queued before the routine starts, since the request takes it at once.
    // An unused answer of the same method from earlier would be served first.
    http.Give(method, std::move(answer));
    Run(std::move(routine));
}

std::vector<std::string> ClientTest::Messages() const {
    constexpr std::string_view PREFIX = "SM ServicesMessage - ";
    std::vector<std::string> codes;
    // The code runs from the prefix to the next space, so "SM ServicesMessage - 105 text" gives
    // "105"; without a space it is the rest of the line.
    for (const std::string& line : lines)
        if (line.starts_with(PREFIX))
            codes.push_back(line.substr(PREFIX.size(), line.find(' ', PREFIX.size()) - PREFIX.size()));
    return codes;
}

// Queued answers and the state of the store are left as they are.
void ClientTest::Clear() {
    heard.clear();
    lines.clear();
    errors.clear();
    http.urls.clear();
}

core::SocialData& ClientTest::AddFriend(const std::string& id) {
    auto profile = std::make_shared<core::SocialData>();
    profile->ViewerId = id;
    store().SocialData[id] = profile;
    return *profile;
}

// Parses the stored text, so it shows what was really saved and not what the store holds in
// memory.
std::string ClientTest::Saved(std::string_view key, std::string_view name) const {
    const core::VarRecord record = core::SocialManager::StringToDic(secure.GetString(key));
    return std::string(record.Find(name).value_or("(none)"));
}

Reply With(Reply reply, const Reply& changes) {
    for (const auto& [name, value] : changes)
        reply[name] = value;
    return reply;
}

// Values are joined without escaping, so one that contains "&" or "=" would be read as further
// fields.
std::string Body(const Reply& reply) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : reply)
        pairs.push_back(fmt::format("{}={}", name, value));
    return fmt::format("{}", fmt::join(pairs, "&"));
}

// Card 2, for example, gets magic_l2=buy_booster_turn, magic_c2=4 and magic_p2=22.
Reply MagicReply() {
    Reply reply{{"version", "1.27"}, {"result", "success"}};
    const char* lots[] = {"buy_booster_back", "buy_booster_next", "buy_booster_turn", "buy_booster_free"};
    for (int i = 0; i < 4; ++i) {
        Add(reply, "magic_l", i, lots[i]);
        Add(reply, "magic_c", i, fmt::format("{}", i + 2));
        Add(reply, "magic_p", i, fmt::format("{}", 20 + i));
    }
    return reply;
}

Reply GoldReply() {
    return {{"version", "1.27"}, {"give_gold", "0"}, {"gold", "120"}, {"result", "undo"}};
}

Reply LoginReply() {
    Reply reply = MagicReply();
    reply.erase("result");
    const Reply rest{{"uid", "1234"},           {"gold", "75"},     {"best", "3"},      {"is_payment", "0"},
                     {"avatar", "avatar5.png"}, {"ad", "0"},        {"tutorial", "-1"}, {"story", "-1"},
                     {"ac_timer", "0"},         {"ac_timer2", "0"}, {"ac_code", "0"},   {"ac_msg", "0"},
                     {"ac_img", "0"},           {"ac_koef", "1"},   {"ac_code2", "0"},  {"ac_msg2", "0"},
                     {"ac_img2", "0"},          {"ac_koef2", "1"}};
    // insert keeps entries that are already there, so a name added to both parts would keep its
    // value from MagicReply.
    reply.insert(rest.begin(), rest.end());
    for (int n = 1; n <= 12; ++n) {
        Add(reply, "item_l", n, fmt::format("GooglePlay_lot_{}", n));
        Add(reply, "item_g", n, fmt::format("{}", n * 10));
        Add(reply, "item_p", n, fmt::format("{}.99", n));
    }
    return reply;
}

// The only id other than 0 is the fixture's own player; a test about a friend replaces f1 and adds
// the profile.
Reply SelectReply() {
    return {{"version", "1.27"}, {"gold", "88"},        {"points", "500"}, {"f1", "1234"},
            {"p1", "500"},       {"a1", "avatar5.png"}, {"f2", "0"},       {"f3", "0"}};
}

Reply LeaderboardReply() {
    Reply reply{{"version", "1.27"}, {"s1", "12"},           {"a1", "avatar5.png"}, {"fn_1", "Ann"},
                {"ln_1", "Lee"},     {"a_1", "avatar2.png"}, {"s_1", "30"}};
    for (int n = 1; n <= 10; ++n) {
        Add(reply, "f", n, n == 1 ? "1234" : "0");
        Add(reply, "f_", n, n == 1 ? "777" : "0");
    }
    return reply;
}

Reply ActionReply() {
    return {{"version", "1.27"},  {"timer", "3600"},   {"timer2", "0"}, {"code", "105"},
            {"msg", "More gold"}, {"img", "gold.png"}, {"koef", "1.5"}, {"code2", "0"},
            {"msg2", "0"},        {"img2", "0"},       {"koef2", "1"}};
}

}  // namespace online::testing
