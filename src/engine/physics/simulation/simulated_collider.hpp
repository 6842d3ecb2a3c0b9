#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/simulation/native.hpp"

namespace engine {

class SimulatedCollider;
class Simulation;

/// Two colliders touching. The younger one keeps the record, and the vectors are as it sees them.
struct Touch {
    SimulatedCollider* other;
    bool withTrigger;
    /// Found in the latest step.
    bool current = false;
    /// Its beginning has been told, so its end has to be.
    bool announced = false;
    /// When in the step it began; only the order matters.
    float time = 0;
    Vec2 point{};
    Vec2 normal{};
    Vec2 relativeVelocity{};
};

/// A `Collider`'s twin in the Box2D world: its fixtures, on its body or on a static one of its own.
class SimulatedCollider {
public:
    explicit SimulatedCollider(Collider& owner);
    ~SimulatedCollider();
    SimulatedCollider(const SimulatedCollider&) = delete;
    SimulatedCollider& operator=(const SimulatedCollider&) = delete;

    static SimulatedCollider& Of(Collider& collider);

    Collider& Owner() const { return owner; }
    /// Null for a collider that is static for want of a body, or is out of the world.
    SimulatedBody* Body() const { return body; }
    const std::vector<b2Fixture*>& Fixtures() const { return fixtures; }
    /// The one order of colliders that does not depend on their addresses.
    bool IsOlderThan(const SimulatedCollider& other) const { return serial < other.serial; }
    bool IsPresent() const;
    /// As it was when its fixtures were made, which is how it is during a step.
    bool IsTrigger() const { return trigger; }

    /// Brings the fixtures up to date with the collider and its object.
    void Sync();
    void MarkChanged();
    /// Has a collider whose shape follows something else look at it again.
    void Follow() { owner.Follow(); }
    /// Takes note that its object has moved along with its body.
    void RememberPose();
    /// Takes it out of the Box2D world; the next `Sync` puts it into the one there is then.
    void Withdraw();

private:
    friend class TouchTracker;

    bool IsWanted() const;
    bool HasMoved() const;
    void Refit();
    void Build(SimulatedBody* newBody, const Pose& newPlace);
    /// Whether a component of its object, or of its body's, hears contacts.
    bool HearsContacts();
    /// Writes into the fixtures what their contacts need of this collider.
    void NoteNeeds();

    // What contacts read during a step comes first, in one cache line.
    SimulatedBody* body = nullptr;
    /// What `HearsContacts` found, and for which body and components.
    const SimulatedBody* heardBody = nullptr;
    std::optional<std::uint32_t> heardComponents;
    bool hears = true;
    bool ricochets = false;
    bool trigger = false;
    /// Listed among the tracker's keepers of touches.
    bool keepsTouches = false;
    std::uint64_t serial;
    /// Kept by the younger of the two.
    std::vector<Touch> touches;

    Collider& owner;
    Simulation& simulation;
    b2Body* native = nullptr;
    std::vector<b2Fixture*> fixtures;
    bool changed = true;
    std::uint32_t knownVersion = 0;
    /// What the fixtures were built for: the object's pose in the space of `native`, and its layer.
    Pose place;
    Layer layer = Layer::Default;
};

}  // namespace engine
