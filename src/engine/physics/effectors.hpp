#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

/// In every physics step, pushes each body that reaches into the trigger collider of its object.
class Effector : public Component {
public:
    static void Describe(Schema<Effector>& schema);

    void SetForceMagnitude(float value) { forceMagnitude = value; }

private:
    virtual Vec2 DirectionAt(Vec2 position) const = 0;

    void OnPhysicsStep() override;

    float forceMagnitude = 0;
    LayerMask layers = LayerMask::All();
};

/// Pushes away from its object, equally hard at any distance. A negative magnitude pulls.
class PointEffector final : public Effector {
    Vec2 DirectionAt(Vec2 position) const override;
};

/// Pushes one way: along `forceAngle`, in its object's own space.
class AreaEffector final : public Effector {
public:
    static void Describe(Schema<AreaEffector>& schema);

private:
    Vec2 DirectionAt(Vec2 position) const override;

    float forceAngle = 90;
};

}  // namespace engine
