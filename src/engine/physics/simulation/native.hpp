#pragma once

#include <box2d/box2d.h>

#include "engine/scene/component.hpp"

// The headers of this folder bring in Box2D, so only the physics code includes them.
namespace engine {

inline b2Vec2 ToNative(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromNative(b2Vec2 v) {
    return {v.x, v.y};
}

/// Box2D aborts on numbers that are not finite, and its products of very large ones are not.
inline bool IsSane(float value) {
    constexpr float LARGEST = 1e8F;
    return std::abs(value) <= LARGEST;
}
inline bool IsSane(Vec2 v) {
    return IsSane(v.x) && IsSane(v.y);
}

/// Beyond this a float is too coarse for collisions.
inline bool IsWithinReach(Vec2 point) {
    constexpr float REACH = 1e5F;
    return std::abs(point.x) <= REACH && std::abs(point.y) <= REACH;
}
inline bool IsSane(const Pose& pose) {
    return IsWithinReach(pose.Position()) && IsSane(pose.Angle()) && IsSane(pose.Scale());
}

/// Whether a value handed to `component` is sane; logs an error if not.
template <class T>
bool Accepts(const Component& component, T value) {
    if (!IsSane(value)) LogError("{}: physics ignores a number that is out of range", component.Object().Path());
    return IsSane(value);
}

/// What the contacts of a fixture need of its collider, kept in the low bits of the fixture's pointer to it, which an
/// owner's alignment leaves free: most contacts need nothing, and so never reach for the collider.
using FixtureNeeds = std::uintptr_t;
constexpr FixtureNeeds NEEDS_NOTHING = 0;
constexpr FixtureNeeds NEEDS_RICOCHET = 1;
constexpr FixtureNeeds NEEDS_HEARING = 2;
constexpr FixtureNeeds NEEDS_MASK = NEEDS_RICOCHET | NEEDS_HEARING;

template <class Owner, class UserData>
void SetOwner(UserData& data, Owner& owner, FixtureNeeds needs = NEEDS_NOTHING) {
    static_assert(alignof(Owner) > NEEDS_MASK);
    data.pointer = reinterpret_cast<std::uintptr_t>(&owner) | needs;
}
template <class Owner, class Native>
Owner& OwnerOf(Native& native) {
    return *reinterpret_cast<Owner*>(native.GetUserData().pointer & ~NEEDS_MASK);  // NOLINT(performance-no-int-to-ptr)
}
inline bool Needs(b2Fixture& fixture, FixtureNeeds need) {
    return (fixture.GetUserData().pointer & need) != 0;
}

/// Visits the fixtures that may reach into `box`.
template <class Visit>
void ForEachFixtureNear(const b2World& world, const b2AABB& box, Visit visit) {
    struct Query final : b2QueryCallback {
        explicit Query(Visit& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    } query(visit);
    world.QueryAABB(&query, box);
}

}  // namespace engine
