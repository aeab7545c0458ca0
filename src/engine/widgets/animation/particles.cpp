/*
 * Keeps a list of particles that Update ages, accelerates, moves and drops at the end of their
 * life before adding new ones at the steady rate. Draw derives size and fading from age alone.
 * Play adds the burst and switches the rate on, while Emit adds particles without touching that
 * switch.
 */
#include "engine/widgets/animation/particles.h"

#include <cmath>
#include <numbers>

#include "engine/widgets/drawing/draw_commands.h"

namespace engine {

float Particles::Random() {
    if (random) return random();
    return std::uniform_real_distribution<float>(0, 1)(fallback_);
}

void Particles::OnEnable() {
    if (playOnEnable) Play();
}

void Particles::Play() {
    emitting_ = true;
    owed_ = 0;
    Emit(burst);
}

void Particles::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        // Half the spread lies on either side: direction 90 and spread 60 give 60 to 120 degrees.
        const float degrees = direction + (Random() - 0.5f) * spread;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float pace = speed + (Random() - 0.5f) * speedSpread;
        particles_.push_back({{}, {std::cos(radians) * pace, std::sin(radians) * pace}, 0});
    }
}

void Particles::Update() {
    const float dt = static_cast<float>(clock().deltaTime());
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.at = p.at + p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    if (!emitting_ || rate <= 0) return;
    // Whole particles leave and the fraction waits: 50 a second over 0.05 s owes 2.5, sends 2 and
    // keeps 0.5. Without the carry, a low rate at a high frame rate would never emit.
    owed_ += rate * dt;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
}

void Particles::Draw(DrawList& list, const DrawContext& context) const {
    if (sprite.empty()) return;
    for (const Particle& p : particles_) {
        const float life = lifetime > 0 ? std::min(1.f, p.age / lifetime) : 1;
        const float size = Lerp(startSize, endSize, life);
        const Color tint = fade ? color.WithAlpha(color.a * (1 - life)) : color;
        list.push_back(SpriteCommand(context, sprite, p.at, {size, size}, tint));
    }
}

}  // namespace engine
