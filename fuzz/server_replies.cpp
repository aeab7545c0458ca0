// Every request of the game-server client answered with the same bytes: each routine takes what it can use, ends
// quietly at the first name it lacks, and no exception leaves the client.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/events/event_manager.h"
#include "core/player/social_manager.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "online/network_api.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/memory_store.h"
#include "platform/services.h"

namespace {

constexpr double FRAME = 1.0 / 60;
constexpr int FRAMES_PER_REQUEST = 4;

/// Answers every request at once with the one body.
class SameAnswer : public platform::Http {
  public:
    std::string body;
    std::shared_ptr<platform::HttpRequest> Get(std::string) override {
        auto request = std::make_shared<platform::HttpRequest>();
        // Status 200 and Finish come before the return, so a caller gets a completed request and
        // only the bytes of the body vary.
        request->status = 200;
        request->text = body;
        request->Finish();
        return request;
    }
    // Nothing is ever pending, since Get completes its own request, so there is nothing to poll,
    // be busy with or wait for.
    void Poll() override {}
    bool Busy() const override { return false; }
    void WaitForActivity(int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static registers the handler once per process, although the fuzzer calls this function
    // for each input; otherwise handlers would pile up. The trap turns a logged exception into a
    // crash that the fuzzer reports.
    static const int quiet = engine::Log::AddHandler([](engine::LogType type, std::string_view) {
        if (type == engine::LogType::Exception) __builtin_trap();
    });
    (void)quiet;
    platform::MemoryStore secure, preferences;
    // The fixed start time, like the fixed seed below, keeps a run repeatable, so an input that
    // crashed once can be replayed.
    platform::ManualClock clock{1'798'761'600};
    platform::FixedReachability reachability{true};
    platform::Random random{7};
    SameAnswer http;
    http.body.assign(reinterpret_cast<const char*>(data), size);
    platform::Services services;
    services.secure = &secure;
    services.preferences = &preferences;
    services.clock = &clock;
    services.reachability = &reachability;
    services.random = &random;
    services.http = &http;
    services.app = {"1.27", "android", "com.example.patience", "English"};
    // Declared outside the scene's block, so the services stay installed until the scene has been
    // destroyed.
    const platform::Services::Install installed(services);
    engine::PlainAssets assets;
    {
        engine::Scene scene(assets);
        scene.Create("EventManager").Add<core::EventManager>();
        engine::Object& clientObject = scene.Create("NetworkApi");
        // The object stays inactive until its fields are filled, so that nothing run on activation
        // finds them empty; the store's object below is built the same way.
        clientObject.SetActive(false);
        auto& client = clientObject.Add<online::NetworkApi>();
        client.host = "games.example.org/facebook";
        client.appSecret = "fuzz-secret";
        client.key = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
        client.iv = "ICEiIyQlJicoKSorLC0uLzAxMjM0NTY3ODk6Ozw9Pj8=";
        clientObject.SetActive(true);
        engine::Object& storeObject = scene.Create("SocialManager");
        storeObject.SetActive(false);
        auto& store = storeObject.Add<core::SocialManager>();
        store.gameServer = engine::RefTo<core::GameServer>(client);
        storeObject.SetActive(true);
        store.SetEnabled(false);
        store.WriteFirstRun();
        store.UserId = "1234";
        store.socialNet = "Guest";
        auto own = std::make_shared<core::SocialData>();
        own->ViewerId = store.UserId;
        // The player's own entry is filed under the same id as UserId, here 1234, so a lookup by
        // that id finds it.
        store.SocialData[own->ViewerId] = own;
        // Indexing alone creates the entry, so both keys exist before the first request.
        store.ActionData["0"];
        store.ActionData["1"];
        scene.Frame(FRAME);

        const auto run = [&](engine::Routine routine) {
            // The store's component runs the routine, and four frames of 1/60 s, about 0.067 s,
            // pass before the next one starts; nothing here checks that it has finished.
            storeObject.Get<core::SocialManager>()->StartRoutine(std::move(routine));
            for (int i = 0; i < FRAMES_PER_REQUEST; ++i)
                scene.Frame(FRAME);
        };
        // All eleven requests share one client and one store, so what an earlier reply changed is
        // still there for the later ones.
        run(client.MinVersion());
        run(client.Login(core::PendingRequest{}));
        run(client.GoldData("buy_booster_cards", "", "", ""));
        run(client.UseData("buy_booster_back,buy_booster_next"));
        run(client.GiveData("give_gold_video"));
        run(client.WheelData("wheel_gold_5"));
        run(client.SelectData(3));
        run(client.LeaderbordData());
        run(client.ActionTimer());
        run(client.UpdateData(3, 2, 1200, false));
        run(client.OptionsData(2, 1));
        scene.End();
    }
    return 0;
}
