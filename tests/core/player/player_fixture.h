#pragma once
// A scene with the player-state store on it, over an in-memory encrypted store, a clock set by hand, a switchable
// reachability, and links and web requests that only record what they were asked.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/player/social_manager.h"
#include "engine/engine_fixture.h"
#include "platform/memory_store.h"
#include "platform/services.h"

namespace core::testing {

/// 2024-03-07 12:00:00 UTC, a Thursday.
inline constexpr std::int64_t START_TIME = 1709812800;

class RecordingLinks : public platform::Links {
  public:
    bool Open(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

/// Requests stay under way until the test finishes them.
class ManualHttp : public platform::Http {
  public:
    std::shared_ptr<platform::HttpRequest> Get(std::string url) override {
        urls.push_back(std::move(url));
        return requests.emplace_back(std::make_shared<platform::HttpRequest>());
    }
    void Poll() override {}
    bool Busy() const override { return false; }
    void WaitForActivity(int) override {}

    std::vector<std::string> urls;
    std::vector<std::shared_ptr<platform::HttpRequest>> requests;
};

class PlayerTest : public engine::testing::EngineTest {
  protected:
    PlayerTest() {
        services_.secure = &secure;
        services_.clock = &clock;
        services_.reachability = &reachability;
        services_.links = &links;
        services_.http = &http;
        install_.emplace(services_);
        store_ = engine::RefTo(scene.Create("SocialManager").Add<SocialManager>());
    }
    ~PlayerTest() override { scene.End(); }

    SocialManager& player() { return *store_; }
    std::string Stored(std::string_view key) const { return secure.GetString(key); }
    std::string StoredValue(std::string_view key, std::string_view name) const {
        const VarRecord record = SocialManager::StringToDic(secure.GetString(key));
        return std::string(record.Find(name).value_or("(none)"));
    }

    platform::MemoryStore secure;
    platform::ManualClock clock{START_TIME};
    platform::FixedReachability reachability{true};
    RecordingLinks links;
    ManualHttp http;

  private:
    platform::Services services_;
    std::optional<platform::Services::Install> install_;
    engine::Ref<SocialManager> store_;
};

}  // namespace core::testing
