#include "meta/level_meta_fixture.h"

#include <fmt/format.h>

#include <variant>

#include "core/player/social_manager.h"
#include "core/windows/window_animation.h"

namespace meta::testing {

// The two targets are joined with no separator, so a request with only one of them set reads as
// "Login(target)" either way. The social manager is told too, if there is one, so both agree that
// the player is logged in.
engine::Routine RecordingServer::Login(core::PendingRequest request) {
    calls.push_back("Login(" + request.target + request.wheel_target + ")");
    IsLoggedIn = true;
    if (core::SocialManager::Instance) core::SocialManager::Instance->isConnected = true;
    co_return;
}
// The line follows the parameter order of level, stars, points: "UpdateData(3,2,100)". The last
// flag is left out, so tests cannot tell a synchronization from an ordinary update.
engine::Routine RecordingServer::UpdateData(int level, int stars, int points, bool) {
    calls.push_back(fmt::format("UpdateData({},{},{})", level, stars, points));
    co_return;
}
engine::Routine RecordingServer::SelectData(int level) {
    calls.push_back(fmt::format("SelectData({})", level));
    co_return;
}
// Only the target is written down; the lot, transaction and signature are dropped.
engine::Routine RecordingServer::GoldData(std::string target, std::string, std::string, std::string) {
    calls.push_back(fmt::format("GoldData({})", target));
    co_return;
}
engine::Routine RecordingServer::GiveData(std::string target) {
    calls.push_back(fmt::format("GiveData({})", target));
    co_return;
}
engine::Routine RecordingServer::UseData(std::string targets) {
    calls.push_back(fmt::format("UseData({})", targets));
    co_return;
}
engine::Routine RecordingServer::WheelData(std::string target) {
    calls.push_back(fmt::format("WheelData({})", target));
    co_return;
}
engine::Routine RecordingServer::LeaderbordData() {
    calls.emplace_back("LeaderbordData()");
    co_return;
}
engine::Routine RecordingServer::OptionsData(int tutorial, int story) {
    calls.push_back(fmt::format("OptionsData({},{})", tutorial, story));
    co_return;
}
engine::Routine RecordingServer::ActionTimer() {
    calls.emplace_back("ActionTimer()");
    co_return;
}
engine::Routine RecordingServer::MinVersion() {
    calls.emplace_back("MinVersion()");
    co_return;
}

// Gives one line per event, the name followed by " key=value" for each parameter in the
// container's order, such as "Name a=1 b=x". The visit formats whichever type the value holds.
void RecordingDevtodev::CustomEvent(std::string name, platform::EventParameters parameters) {
    std::string line = name;
    for (const auto& [key, value] : parameters)
        line += " " + key + "=" + std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    events.push_back(line);
}

// The scene owns the server and the fixture owns the analytics, so the returned reference is valid
// only as long as the server's object lives.
RecordingServer& LevelMetaTest::GoOnline() {
    auto& server = scene().Create("NetworkApi").Add<RecordingServer>();
    store().gameServer = engine::RefTo<core::GameServer>(server);
    store().isConnected = true;
    reachability.Set(true);
    services.devtodev = &devtodev;
    return server;
}

// A failed ASSERT leaves only this helper, so the calling test goes on and its later checks may
// fail as well.
void LevelMetaTest::Tap(std::string_view name) {
    engine::Object* object = scene().Find(name);
    ASSERT_NE(object, nullptr) << name;
    Tap(*object);
}

void LevelMetaTest::Tap(engine::Object& object) {
    const engine::Vec2 at = object.ToWorld({});
    // The topmost tap area at the object's origin must be its own, so an object under a blocker
    // fails here instead of passing the tap to something else.
    ASSERT_EQ(scene().HitTest(at), object.Get<engine::TapArea>()) << object.Path() << " is covered";
    Touch(at);
}

void LevelMetaTest::Touch(engine::Vec2 at) {
    scene().PointerDown(at);
    scene().PointerUp(at);
    Frames(1);
}

// The lambda keeps its own copy of fill, because the template may be built long after this call
// returns. fill runs last, so it finds the blocker and the popup in place, and an empty fill is
// skipped.
engine::Template LevelMetaTest::WindowWith(std::string name, std::function<void(engine::Object& root)> fill) {
    return {
        std::move(name), [fill](engine::Object& root) {
            auto& animation = root.Add<core::WindowAnimation>();
            animation.blocker = engine::RefTo(root.AddChild("Blocker").Add<engine::TapArea>(engine::Vec2{4000, 4000}));
            engine::Object& popup = root.AddChild("Popup");
            popup.SetLocalPosition(core::WindowAnimation::GONE);
            animation.popup = popup.ref();
            if (fill) fill(root);
        }};
}

}  // namespace meta::testing
