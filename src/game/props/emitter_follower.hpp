#pragma once

#include "game/prelude.hpp"

namespace game {

/// Carries an emitter round the outline of the polygon collider on its object. Every edge takes the same time.
class EmmiterFollower final : public Component {
public:
    static void Describe(Schema<EmmiterFollower>& schema);

private:
    void OnCreated() override;
    void OnPhysicsStep() override;
    /// Deactivation stops the move, which then starts over.
    void OnDisabled() override { isMoving = isMoving && Object().IsActive(); }

    Routine MoveToNextPoint();

    Ref<SceneObject> Emmiter;
    float EmmiterSpeed = 0;

    std::vector<Vec2> EmmiterPath;
    Vec2 previousPoint{};
    Vec2 nextPoint{};
    bool isMoving = false;
};

}  // namespace game
