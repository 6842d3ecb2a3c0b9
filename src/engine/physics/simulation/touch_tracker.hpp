#pragma once

#include <vector>

#include "engine/physics/simulation/simulated_collider.hpp"

namespace engine {

/// Follows which colliders touch from step to step, however many fixtures they have, and tells their components.
class TouchTracker {
public:
    explicit TouchTracker(const std::vector<SimulatedCollider*>& colliders) : colliders(colliders) {}

    /// Called during the step, before the contact is solved.
    static void NoteContact(b2Contact& contact);
    /// Called after the step: finds what lies in a trigger, or has passed through one.
    void FindTriggerVisits(const b2World& world);
    /// Tells of all that began, lasted and ended in the step.
    void Deliver();

    /// Ends the touches of a collider now, while it can still be handed to those who hear of it.
    void End(SimulatedCollider& collider);
    /// Drops them without a word.
    void Forget(SimulatedCollider& collider);

private:
    struct Notice {
        SimulatedCollider* keeper;
        Touch touch;
    };

    std::vector<Notice> Extract(SimulatedCollider& collider);
    static void Tell(const Notice& notice);

    const std::vector<SimulatedCollider*>& colliders;
    std::vector<Notice> entries;
    std::vector<Notice> contacts;
    std::vector<Notice> endings;
};

}  // namespace engine
