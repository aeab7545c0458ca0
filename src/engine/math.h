/*
 * Gives the canvas its plain value types, passed by copy and compared component by component with
 * exact float equality. Draw commands build their own comparison on these, so the smallest
 * difference in a place or colour makes two commands unequal. Sizes and angles are taken as given:
 * nothing here normalises a negative size or wraps degrees.
 */
#pragma once
/// Small value types of the canvas: points, sizes, rectangles and colours.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec2 xy() const { return {x, y}; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
};

constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
// `t` is not clamped, so values outside 0 to 1 run past the ends: Lerp(10, 20, 1.5) gives 25.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

/// An axis-aligned rectangle by its lower-left corner and size, y upwards.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // Edges count as inside, so a point on the border shared by two touching rectangles is in
    // both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    static constexpr Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    // Rectangles that do not meet give a zero size, never a negative one: {0, 0, 10, 10} with {20,
    // 0, 5, 5} gives {20, 0, 0, 5}.
    Rect Intersect(const Rect& o) const {
        const float left = std::max(x, o.x), bottom = std::max(y, o.y);
        const float right = std::min(x + width, o.x + o.width), top = std::min(y + height, o.y + o.height);
        return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A colour with components from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    // Takes 0xRRGGBB and ignores higher bits: 0xFF8000 gives r = 1, g = 128 / 255, about 0.5, and
    // b = 0.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// `v` turned about the origin by `degrees`, anticlockwise with y up.
inline Vec2 Rotate(Vec2 v, float degrees) {
    // Returns the exact input for the common unturned case, without the cost of sine and cosine.
    // Otherwise {1, 0} by 90 gives about {0, 1}.
    if (degrees == 0) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};

}  // namespace engine
