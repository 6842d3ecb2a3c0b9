#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Angles are in degrees, counter-clockwise from +x; y points up.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float PI = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// Not clamped: a `t` outside 0..1 overshoots.
constexpr float Lerp(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from * (1 - t) + to * t;
}

/// `part / whole` within 0..1. Nothing takes no time: a `whole` of 0 is complete.
constexpr float Progress(float part, float whole) {
    return whole > 0 ? Clamp01(part / whole) : 1;
}

/// The shortest turn from one angle to another, within -180..180.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0F);
}
inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * t;
}

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline Vec2 Reflect(Vec2 v, Vec2 normal) {
    return glm::reflect(v, normal);
}
/// `v` turned a quarter counter-clockwise.
inline Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

/// The direction of `v`, or zero when it is too short to have one.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5F ? v / length : Vec2{};
}

inline Vec2 ClampLength(Vec2 v, float limit) {
    return Length(v) > limit ? Normalized(v) * limit : v;
}

inline float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
inline float AngleOf(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}

/// `v` turned as far as the unit vector `direction` is from +x.
inline Vec2 Rotated(Vec2 v, Vec2 direction) {
    return direction * v.x + Perpendicular(direction) * v.y;
}
inline Vec2 Rotated(Vec2 v, float degrees) {
    return Rotated(v, Direction(degrees));
}

/// An upright rectangle. Its edges belong to it.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0F, center + size / 2.0F}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0F; }
    bool Contains(Vec2 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
