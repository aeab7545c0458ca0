#pragma once
// A scene with the event bus, the player-state store and the game-server client, over device stand-ins: stores in
// memory, a clock and a web client that records every address and answers each method with what the test gave.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/player/social_manager.h"
#include "engine/assets.h"
#include "engine/scene.h"
#include "online/network_api.h"
#include "platform/memory_store.h"
#include "platform/services.h"

namespace online::testing {

/// The settings of the client under test. The key and vector are those of the cipher's published vectors.
inline constexpr std::string_view HOST = "games.example.org/facebook";
inline constexpr std::string_view APP_SECRET = "k3n7q2w9x4c8v1b6m5z0a2s7d3f9g4h1";
inline constexpr std::string_view KEY = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
inline constexpr std::string_view IV = "ICEiIyQlJicoKSorLC0uLzAxMjM0NTY3ODk6Ozw9Pj8=";
/// The player of the fixture, and the auth key of that id: the MD5 of APP_SECRET + "_1234".
inline constexpr std::string_view USER_ID = "1234";
inline constexpr std::string_view AUTH_KEY = "94dd9b39d0a323f45faef0d1a31b96c3";
inline constexpr int SAVED_GOLD = 40;

/// How the web answers one request.
struct Answer {
    std::string body;
    int status = 200;
    /// False: no connection at all.
    bool reached = true;

    static Answer Body(std::string body) { return {std::move(body)}; }
    static Answer NoConnection() { return {"", 0, false}; }
    static Answer Status(int status, std::string body = "") { return {std::move(body), status}; }
};

/// Answers the requests of each method in turn with the answers given for it, and a request without one as if
/// there were no connection. Every request is complete when it is made; its routine resumes in the next frame.
class FakeHttp : public platform::Http {
  public:
    std::vector<std::string> urls;
    std::map<std::string, std::deque<Answer>, std::less<>> answers;

    void Give(std::string_view method, testing::Answer answer) { answers[std::string(method)].push_back(answer); }
    /// The method named in an address.
    static std::string Method(std::string_view url);
    /// The addresses of one method, in order.
    std::vector<std::string> UrlsOf(std::string_view method) const;

    std::shared_ptr<platform::HttpRequest> Get(std::string url) override;
    void Poll() override {}
    bool Busy() const override { return false; }
    void WaitForActivity(int) override {}
};

class ClientTest : public ::testing::Test {
  protected:
    static constexpr double FRAME = 1.0 / 60;

    ClientTest();
    ~ClientTest() override;

    engine::Scene& scene() { return *scene_; }
    core::SocialManager& store() { return *store_; }
    NetworkApi& client() { return *client_; }

    void Frames(int count = 1);
    void RunFor(double seconds);
    /// Starts the routine on the store's object, as the request rule does, and runs the frames it needs.
    void Run(engine::Routine routine);
    /// One request of `method` answered with `answer`, from its start to its end.
    void Answered(std::string_view method, Answer answer, engine::Routine routine);

    /// What was heard since the last Clear, in order: the result events and "GoldFlow".
    std::vector<std::string> heard;
    /// The service messages shown, by code, in order.
    std::vector<std::string> Messages() const;
    /// The log lines, and the errors among them.
    std::vector<std::string> lines, errors;
    void Clear();

    /// An entry of a stored record, "(none)" when it lacks it.
    std::string Saved(std::string_view key, std::string_view name) const;
    core::SocialData& Own() { return *store().SocialData.at(store().UserId); }
    /// Adds a friend's profile to the store's profiles.
    core::SocialData& AddFriend(const std::string& id);

    platform::MemoryStore secure, preferences;
    platform::ManualClock wallClock{1'798'761'600};
    platform::FixedReachability reachability{true};
    platform::Random random{7};
    FakeHttp http;
    platform::Services services;
    engine::PlainAssets assets;

  private:
    std::unique_ptr<platform::Services::Install> installed_;
    std::unique_ptr<engine::Scene> scene_;
    core::SocialManager* store_ = nullptr;
    NetworkApi* client_ = nullptr;
    int logId_ = 0;
};

/// A reply of name=value pairs joined by "&", from a map so that tests can change single names.
using Reply = std::map<std::string, std::string>;
std::string Body(const Reply& reply);
/// The reply with the names of `changes` set to their values.
Reply With(Reply reply, const Reply& changes);

/// A reply of each method that is complete and changes something visible; version "1.0".
Reply LoginReply();
Reply GoldReply();
Reply MagicReply();
Reply SelectReply();
Reply LeaderboardReply();
Reply ActionReply();

}  // namespace online::testing
