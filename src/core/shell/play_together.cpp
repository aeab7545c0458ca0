/*
 * Start finds the analytics object and adds a handler to each button; a tap then runs Open, which
 * follows the link and reports the game's name. The report does not depend on a link having been
 * opened.
 */
#include "core/shell/play_together.h"

#include "engine/scene.h"
#include "platform/services.h"

namespace core {

void PlayTogether::Start() {
    analytics_ = engine::Ref<ShellAnalytics>::Of(scene().FindOfType<ShellAnalytics>());
    Bind(qhBtn, quillhavenURL, QUILLHAVEN);
    Bind(lvBtn, lvURL, LANTERN_VOYAGE);
}

void PlayTogether::Bind(const engine::Ref<engine::Button>& button, const std::string& url, std::string_view game) {
    engine::Button* target = button.TryGet();
    if (!target) return;
    // The handler tests its reference to this component before use, and has its own copy of the
    // url as it was at Start. `game` remains a view, so it must point to text that outlives the
    // button, as the class constants do.
    target->onClick.push_back([self = engine::RefTo(*this), url, game] {
        if (self) self->Open(url, game);
    });
}

void PlayTogether::Open(const std::string& url, std::string_view game) {
    if (platform::Links* links = platform::Services::Current().links; links && !url.empty()) links->Open(url);
    if (ShellAnalytics* wrapper = analytics_.TryGet())
        wrapper->CustomEvent(std::string(EVENT), std::string(PARAMETER), std::string(game));
}

}  // namespace core
