/*
 * Runs the game headless under text commands and answers each one in JSON. Run splits a line into
 * command and argument, acts on the app or its scene, and in many cases plays one frame through
 * Step so that the input takes effect before the answer. Log lines gather in the background from
 * before the app is built until a log command collects them. Screenshots are painted from the
 * scene's draw list on an offscreen canvas, whose shape also sets the view that touches are aimed
 * in.
 */
#include "tools/playtest/driver.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>

#include "app/content_root.h"
#include "core/player/social_manager.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "platform/desktop/baked_assets.h"
#include "platform/desktop/downloaded_pictures.h"
#include "platform/desktop/offscreen_canvas.h"
#include "table/level.h"
#include "tools/playtest/listed_audio.h"
#include "tools/playtest/player_fields.h"
#include "tools/playtest/table_commands.h"

namespace playtest {
namespace {

using nlohmann::json;

// Game time per frame, whatever the real time spent: a wait of 3 seconds plays 180 frames.
constexpr double FRAME_SECONDS = 1.0 / 60;
/// How long a frame waits at most for a request on a real socket.
constexpr int REQUEST_WAIT_MILLISECONDS = 50;
// Each round may wait on both the http and the ping side, so a frame can be held for up to 400 * 2
// * 50 ms, or 40 seconds.
constexpr int REQUEST_WAIT_ROUNDS = 400;
/// Screenshots are taken at a phone's size unless the driver is told otherwise.
constexpr int SHOT_WIDTH = 576;
constexpr int SHOT_HEIGHT = 1024;
// The error text in Shot spells out both limits, so it has to change along with them.
constexpr int MIN_SHOT_SIDE = 16;
constexpr int MAX_SHOT_SIDE = 4096;

json Fail(std::string error) {
    return {{"ok", false}, {"error", std::move(error)}};
}
json Ok() {
    return {{"ok", true}};
}

// Cuts at the first space only, so "touch 10 20" gives "touch" and "10 20", and a second call
// splits the two coordinates. Trailing spaces and the carriage return of a Windows line end are
// dropped first. The views point into the caller's line and must not outlive it.
std::pair<std::string_view, std::string_view> SplitCommand(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.remove_suffix(1);
    const auto space = line.find(' ');
    if (space == std::string_view::npos) return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

/// Longest time that one wait or clock move may cover: a year.
constexpr double LONGEST_SECONDS = 366.0 * 24 * 3600;

// Accepts a text that is a number from end to end. from_chars also reads "inf" and "nan", hence
// the finite check. Negative values pass, because the clock may go back; commands that cannot take
// them check for themselves.
std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        std::abs(value) > LONGEST_SECONDS)
        return std::nullopt;
    return value;
}

std::optional<bool> OnOff(std::string_view text) {
    if (text == "on") return true;
    if (text == "off") return false;
    return std::nullopt;
}

}  // namespace

// The log handler goes in before the app is built, so that lines logged during its start are kept.
// Assets, audio and pictures come before the app because it is handed them, and the view is set
// before the first frame so that this frame already has the canvas's shape.
Driver::Driver(const app::Options& options, const std::filesystem::path& executable, const app::HttpWrapper& wrapHttp) {
    logHandler_ = engine::Log::AddHandler([this](engine::LogType type, std::string_view text) {
        logLines_.push_back({{"type", engine::LogTypeName(type)}, {"text", std::string(text)}});
    });
    const auto content = app::ContentRoot(executable);
    assets_ = std::make_unique<platform::desktop::BakedAssets>(content);
    audio_ = std::make_unique<ListedAudio>(content / "audio");
    pictures_ = std::make_unique<platform::desktop::DownloadedPictures>(*assets_);
    app_ =
        std::make_unique<app::App>(options, app::Mode::Headless, content, *assets_, *audio_, pictures_.get(), wrapHttp);
    canvas_ = std::make_unique<platform::desktop::OffscreenCanvas>(*assets_, SHOT_WIDTH, SHOT_HEIGHT);
    app_->scene().SetView(canvas_->mapping().View());
    Step();
}

// The app goes first, while the handler can still take what it logs on its way out. The handler
// holds a pointer to this driver, so it must be removed before the log lines are destroyed.
Driver::~Driver() {
    app_.reset();
    engine::Log::RemoveHandler(logHandler_);
}

const engine::Assets& Driver::assets() const {
    return *assets_;
}

// Replies are polled without playing another frame, so a slow socket costs real time but no game
// time. The loop ends as soon as both sides are idle; once the rounds run out, the game goes on
// with the request still open.
void Driver::Step() {
    app_->Frame(FRAME_SECONDS);
    // A request on a real socket finishes before the next frame.
    for (int round = 0; round < REQUEST_WAIT_ROUNDS && (app_->http().Busy() || app_->ping().Busy()); ++round) {
        app_->http().WaitForActivity(REQUEST_WAIT_MILLISECONDS);
        app_->ping().WaitForActivity(REQUEST_WAIT_MILLISECONDS);
        app_->http().Poll();
        app_->ping().Poll();
    }
}

void Driver::Wait(double seconds) {
    // Rounds to the nearest frame: 0.01 seconds is 0.6 of a frame and plays one, while 0.005 is
    // 0.3 and plays none.
    const auto frames = std::lround(seconds / FRAME_SECONDS);
    for (long i = 0; i < frames; ++i)
        Step();
}

// A bad argument, an unknown command and a standard exception all come back as an answer with "ok"
// false, so callers such as the monkey have to look at that field.
json Driver::Run(std::string_view line) {
    const auto [command, argument] = SplitCommand(line);
    try {
        if (command == "wait") {
            const auto seconds = Number(argument);
            if (!seconds || *seconds < 0) return Fail("wait takes a number of seconds");
            Wait(*seconds);
            return Ok();
        }
        if (command == "tap") return Tap(argument);
        if (command == "touch") {
            const auto [x, y] = SplitCommand(argument);
            const auto px = Number(x), py = Number(y);
            if (!px || !py) return Fail("touch takes two numbers");
            return Touch({static_cast<float>(*px), static_cast<float>(*py)});
        }
        if (command == "back") {
            // The key is only marked as pressed here; the frame that follows lets the game respond
            // before the answer goes out.
            app_->scene().input().back = true;
            Step();
            return Ok();
        }
        if (command == "reachable") {
            const auto on = OnOff(argument);
            if (!on) return Fail("reachable takes on or off");
            // No frame is played here, so the game's frames meet the change only with a later
            // command that plays one. The clock command works the same way.
            app_->reachability().Set(*on);
            return Ok();
        }
        if (command == "focus") {
            const auto on = OnOff(argument);
            if (!on) return Fail("focus takes on or off");
            app_->scene().input().focusChanged = true;
            app_->scene().input().focused = *on;
            Step();
            return Ok();
        }
        if (command == "clock") {
            const auto seconds = Number(argument);
            if (!seconds) return Fail("clock takes a number of seconds");
            // Moves the clock without playing the time between, forwards or, with a negative
            // number, backwards.
            app_->manualClock()->Advance(*seconds);
            return Ok();
        }
        if (command == "scene") return SceneObjects();
        if (command == "player") {
            const auto* player = core::SocialManager::Instance;
            if (!player) return Fail("no player-state store");
            json answer = PlayerFields(*player);
            answer["ok"] = true;
            return answer;
        }
        if (command == "table") {
            const table::Level* screen = LevelScreen(app_->scene());
            if (!screen) return Fail("no level screen");
            json answer = TableFields(*screen);
            answer["ok"] = true;
            return answer;
        }
        if (command == "card" || command == "bonus") {
            const auto index = Number(argument);
            const table::Level* screen = LevelScreen(app_->scene());
            if (!index || !screen) return Fail(fmt::format("{} takes a card number on a level screen", command));
            // Cards and bonus cards share this path, and the last argument tells which kind the
            // number refers to. The tap then has to pass the same checks as one on a named object.
            engine::Object* card = CardObject(*screen, static_cast<int>(*index), command == "bonus");
            if (!card) return Fail(fmt::format("no {} {}", command, argument));
            return TapObject(*card);
        }
        if (command == "level") {
            const auto number = Number(argument);
            table::Level* screen = LevelScreen(app_->scene());
            if (!number || !screen) return Fail("level takes a level number on a level screen");
            // Level numbers count from 1. The range is checked before the fraction is dropped, so
            // 0.5 is refused while 1.9 deals level 1.
            if (*number < 1 || *number > static_cast<double>(screen->Levels.size()))
                return Fail(fmt::format("no level {}", argument));
            DealLevel(app_->scene(), *screen, static_cast<int>(*number));
            Step();
            return Ok();
        }
        if (command == "log") return Logs();
        if (command == "shot") {
            if (argument.empty()) return Fail("shot takes a file name");
            return Shot(std::string(argument));
        }
        return Fail(fmt::format("unknown command: {}", command));
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

json Driver::Tap(std::string_view target) {
    engine::Object* object = app_->scene().Find(target);
    if (!object) return Fail(fmt::format("no active object {}", target));
    return TapObject(*object);
}

// Stricter than a bare touch, which answers ok wherever it lands: the object must be active with a
// working tap area, and the hit test at the centre of that area must find that very area. An
// object under a window is thus refused, and the error names what covers it.
json Driver::TapObject(engine::Object& object) {
    engine::Scene& scene = app_->scene();
    const auto* area = object.Get<engine::TapArea>();
    if (!object.activeInHierarchy() || !area || !area->isActiveAndEnabled())
        return Fail(fmt::format("{} takes no taps", object.Path()));
    const engine::Vec2 at = object.ToWorld(area->centre);
    const engine::TapArea* hit = scene.HitTest(at);
    if (hit != area)
        return Fail(fmt::format("a tap on {} would land on {}", object.Path(), hit ? hit->object().Path() : "nothing"));
    return Touch(at);
}

// Press and release both come before the single frame, so repeated touches land one frame apart.
json Driver::Touch(engine::Vec2 at) {
    engine::Scene& scene = app_->scene();
    scene.PointerDown(at);
    scene.PointerUp(at);
    Step();
    return Ok();
}

// Walks the tree with its own stack, each parent before its children. Roots and children are
// pushed in reverse so that they come off in their own order: with roots A and B, A and everything
// below it is listed before B.
json Driver::SceneObjects() {
    json objects = json::array();
    std::vector<engine::Object*> stack;
    const auto& roots = app_->scene().roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        engine::Object* object = stack.back();
        stack.pop_back();
        // The children are not pushed either, so the whole branch is left out.
        if (!object->activeInHierarchy() || object->IsGone()) continue;
        json entry = {{"path", object->Path()},
                      {"name", object->name()},
                      {"x", object->localPosition().x},
                      {"y", object->localPosition().y}};
        // From here on a key appears only if the object has the part it describes, so a reader
        // must allow for its absence.
        if (const auto* label = object->Get<engine::Label>()) entry["text"] = label->ShownText();
        if (const auto* sprite = object->Get<engine::Sprite>())
            entry["sprite"] = sprite->name;
        else if (const auto* picture = object->Get<engine::Picture>())
            entry["sprite"] = picture->name;
        if (const auto* button = object->Get<engine::Button>()) entry["enabled"] = button->isEnabled;
        // False means that the area is active but a tap at its centre would land on something else
        // or on nothing.
        if (const auto* area = object->Get<engine::TapArea>(); area && area->isActiveAndEnabled())
            entry["tappable"] = app_->scene().HitTest(object->ToWorld(area->centre)) == area;
        objects.push_back(std::move(entry));
        const auto& children = object->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(it->get());
    }
    return {{"ok", true}, {"objects", std::move(objects)}};
}

// Hands the lines over and empties the list, so each line is reported once and a second log
// command shows just what came in between.
json Driver::Logs() {
    json lines = json::array();
    for (auto& line : logLines_)
        lines.push_back(std::move(line));
    logLines_.clear();
    return {{"ok", true}, {"lines", std::move(lines)}};
}

json Driver::Shot(const std::string& argument) {
    if (!app_->scene().drawing()) return Fail("the scene is not drawing");
    // "shot FILE" at a phone's size, or "shot FILE 360x640" at another.
    std::string file = argument;
    int width = SHOT_WIDTH, height = SHOT_HEIGHT;
    // Looks from the last space, so a file name may hold spaces: "my shot.png 360x640" splits into
    // name and size, while in "my shot.png" the last part does not parse as a size and the whole
    // text stays the name.
    if (const auto space = argument.rfind(' '); space != std::string::npos) {
        const std::string_view size = std::string_view(argument).substr(space + 1);
        const auto cross = size.find('x');
        int w = 0, h = 0;
        const bool parsed = cross != std::string_view::npos &&
                            std::from_chars(size.data(), size.data() + cross, w).ec == std::errc() &&
                            std::from_chars(size.data() + cross + 1, size.data() + size.size(), h).ec == std::errc();
        if (parsed) {
            if (w < MIN_SHOT_SIDE || h < MIN_SHOT_SIDE || w > MAX_SHOT_SIDE || h > MAX_SHOT_SIDE)
                return Fail("a shot is from 16 to 4096 pixels a side");
            file = argument.substr(0, space);
            width = w;
            height = h;
        }
    }
    // The scene is already laid out for this shape, so its current draw list is painted as it
    // stands and no extra frame is needed.
    if (width == SHOT_WIDTH && height == SHOT_HEIGHT) {
        canvas_->Paint(app_->scene().drawList());
        canvas_->SavePng(file);
        return Ok();
    }
    // Another window shape shows more of the canvas: a frame that takes no time lays the scene out for it, and
    // another lays it out again for the driver's own shape.
    platform::desktop::OffscreenCanvas canvas(*assets_, width, height);
    engine::Scene& scene = app_->scene();
    scene.SetView(canvas.mapping().View());
    scene.Frame(0);
    canvas.Paint(scene.drawList());
    canvas.SavePng(file);
    // Without this, later touches and hit tests would work on the layout of the other shape.
    scene.SetView(canvas_->mapping().View());
    scene.Frame(0);
    return Ok();
}

}  // namespace playtest
