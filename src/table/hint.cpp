/*
 * Drives the overlay's fades with one remembered routine: enabling on the first level starts the
 * timed hide, a skip replaces it, and disabling forgets it and restores the alpha stored in Awake.
 */
#include "table/hint.h"

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/tweens.h"
#include "table/level.h"

namespace table {
namespace {

// CurLevel counts from 0, so this is the level numbered 1 on the screen.
constexpr int FIRST_LEVEL = 0;

}  // namespace

void Hint::Awake() {
    sceneAlpha_ = object().alpha();
}

void Hint::OnEnable() {
    core::EventManager::StartListening(core::ServerResultEvent::SkipHintsOnClick,
                                       core::Listener(*this, &Hint::SkipHints));
    level = engine::Ref<Level>::Of(Level::Find(scene()));
    const Level* screen = level.TryGet();
    if (!screen || screen->CurLevel != FIRST_LEVEL) return;
    engine::TweenAlpha(object(), 1, FADE_IN_SECONDS);
    // The stay is counted from here, so the 0.3 seconds of fading in are part of it.
    hiding_ = StartRoutine(HideHint(false));
}

void Hint::OnDisable() {
    core::EventManager::StopListening(core::ServerResultEvent::SkipHintsOnClick,
                                      core::Listener(*this, &Hint::SkipHints));
    hiding_.reset();
    // A level left before its hint went must not show the hint on the next one, whose fade never comes.
    scene().tweens().Stop(object(), engine::TweenProperty::Alpha);
    object().SetAlpha(sceneAlpha_);
}

engine::Routine Hint::HideHint(bool InstantClose) {
    co_await (InstantClose ? engine::NextFrame() : engine::Seconds(STAY_SECONDS));
    engine::TweenAlpha(object(), 0, FADE_OUT_SECONDS);
}

void Hint::SkipHints() {
    // The waiting hide is stopped first, or it would start a second fade when its time came.
    if (hiding_) StopRoutine(*hiding_);
    hiding_ = StartRoutine(HideHint(true));
}

}  // namespace table
