#pragma once

#include <vector>

#include "engine/physics/simulation/simulated_collider.hpp"

namespace engine {

/// Follows which colliders touch from step to step, however many fixtures they have, and tells their components.
class TouchTracker {
public:
    explicit TouchTracker(const std::vector<SimulatedCollider*>& colliders) : colliders(colliders) {}

    /// Called during the step, before the contact is solved.
    void NoteContact(b2Contact& contact);
    /// Called after the step: finds what lies in a trigger, or has passed through one.
    void FindTriggerVisits(const b2World& world);
    /// Tells of all that began, lasted and ended in the step.
    void Deliver();

    /// Ends the touches of a collider now, while it can still be handed to those who hear of it.
    void End(SimulatedCollider& collider);
    /// Drops them without a word.
    void Forget(SimulatedCollider& collider);

    /// Counts the triggers that have fixtures in the world.
    void CountTrigger(int change) { triggers += change; }
    bool HasTriggers() const { return triggers > 0; }

private:
    struct Notice {
        SimulatedCollider* keeper;
        Touch touch;
    };

    static Touch* FindTouch(SimulatedCollider& keeper, const SimulatedCollider& other, bool withTrigger);
    Touch& TouchBetween(SimulatedCollider& a, SimulatedCollider& b, bool withTrigger);
    void FindOverlaps(const b2World& world, SimulatedCollider& trigger, const b2Fixture& fixture);
    void FindCrossings(const b2World& world, SimulatedCollider& collider, const b2Fixture& fixture);
    std::vector<Notice> Extract(SimulatedCollider& collider);
    static void Tell(const Notice& notice);

    const std::vector<SimulatedCollider*>& colliders;
    int triggers = 0;
    /// The colliders that keep touches, so that a step need not look at the others.
    std::vector<SimulatedCollider*> keepers;
    std::vector<Notice> entries;
    std::vector<Notice> contacts;
    std::vector<Notice> endings;
};

}  // namespace engine
