#pragma once

#include "game/enemies/bosses/boss.hpp"

namespace game {

/// Swats every ball away in one direction, until something heavy hits him.
class DravenkoBoss final : public Boss {
public:
    static void Describe(Schema<DravenkoBoss>& schema);

    void OnBulletHit(Collider& bulletCollider);
    void DeflectBall(RigidBody& ball) const;

private:
    void OnFirstFrame() override;
    void OnContactBegin(const Contact& contact) override;

    float reflectAngle = 0;
    float reflectPower = 0;
    Vec2 direction{};
    bool isDefelecting = true;
    float killEnemyVelocityThreshold = 4;
    /// Shows the player where the balls go.
    Ref<SceneObject> arrow;
};

}  // namespace game
