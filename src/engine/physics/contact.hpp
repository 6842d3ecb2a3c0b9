#pragma once

#include "engine/core/math.hpp"

namespace engine {

class Collider;

/// Two solid colliders touching, as one side sees it.
struct Contact {
    /// The receiver's collider.
    Collider& own;
    Collider& other;
    /// In world space.
    Vec2 point;
    /// Points at the receiver.
    Vec2 normal;
    /// The other body's velocity minus the receiver's, before the bounce.
    Vec2 relativeVelocity;

    float Speed() const { return Length(relativeVelocity); }
};

}  // namespace engine
