#pragma once

#include <optional>

#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/simulation/native.hpp"

namespace engine {

class Simulation;

/// A `HingeJoint`'s twin in the Box2D world.
class SimulatedHinge {
public:
    explicit SimulatedHinge(HingeJoint& owner);
    ~SimulatedHinge();
    SimulatedHinge(const SimulatedHinge&) = delete;
    SimulatedHinge& operator=(const SimulatedHinge&) = delete;

    void BeginStep();
    /// Whether it has yet to be pinned, once its bodies are in the world.
    bool IsWaiting() const { return !native && owner.IsRunning() && !owner.HasLostBody(); }
    /// Whether a step may break it.
    bool CanBreak() const { return native && owner.breakForce; }
    void EndStep();
    /// Takes it out of the Box2D world; the next step puts it back with the settings that it has then.
    void Withdraw();
    /// Box2D has destroyed the joint along with one of its bodies.
    void OnNativeDestroyed() { native = nullptr; }
    /// Has the next step pin the bodies as they stand then.
    void ForgetRest() { rest.reset(); }

private:
    /// How the bodies stood when they were first pinned, in terms that survive scaling and mirroring them.
    struct Rest {
        Vec2 connectedAnchor;
        float angle;
    };

    void Create();

    HingeJoint& owner;
    Simulation& simulation;
    b2Joint* native = nullptr;
    std::optional<Rest> rest;
};

}  // namespace engine
