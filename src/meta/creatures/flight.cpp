/*
 * Runs one endless routine that picks a path, waits, and launches a position and a scale tween
 * without waiting for them to end. EagleActivate stops the tweens and the old routine before it
 * starts another, so two chains never move the same creature.
 */
#include "meta/creatures/flight.h"

#include "engine/object.h"
#include "engine/scene.h"
#include "platform/services.h"

namespace meta {
namespace {

int Draw(int from, int to) {
    platform::Random* random = platform::Services::Current().random;
    return random ? random->Range(from, to) : from;
}

}  // namespace

void Flight::EagleActivate() {
    object().SetLocalPosition(numbers_.waitingPoint);
    scene().tweens().Stop(object(), engine::TweenProperty::Position);
    scene().tweens().Stop(object(), engine::TweenProperty::Scale);
    if (chain_) StopRoutine(*chain_);
    chain_ = StartRoutine(Chain());
}

engine::Routine Flight::Chain() {
    double wait = FIRST_WAIT;
    for (;;) {
        if (tracks.empty()) co_return;
        const Track track = tracks[static_cast<std::size_t>(Draw(0, static_cast<int>(tracks.size())))];
        co_await engine::Seconds(wait);
        Fly(track);
        // Draw leaves its upper bound out, hence the + 1: 10 and 19 give waits of 10 to 19 s. Fly
        // returns at once, so the wait runs from start to start.
        wait = Draw(numbers_.fewestSeconds, numbers_.mostSeconds + 1);
    }
}

void Flight::Fly(const Track& track) {
    engine::Object& creature = object();
    creature.SetLocalRotation(track.rotation.z);
    creature.SetLocalPosition(track.positionStart);
    creature.SetLocalScale(track.scaleStart);
    engine::TweenPosition(creature, track.positionEnd, numbers_.flightSeconds,
                          engine::Done(*this, [this] { FinishedFly(); }), engine::Ease::Linear);
    engine::TweenScale(creature, track.scaleEnd, numbers_.flightSeconds, {}, engine::Ease::Linear);
}

void Flight::FinishedFly() {
    if (tracks.empty()) return;
    const engine::Vec3 start = tracks.front().positionStart;
    object().SetLocalPosition({start.x, start.y, 1});
}

}  // namespace meta
