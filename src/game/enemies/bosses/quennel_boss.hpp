#pragma once

#include "game/enemies/bosses/boss.hpp"

namespace game {

/// The conjuror, who teleports from spot to spot until a ball finds him.
class QuennelBoss final : public Boss {
public:
    static void Describe(Schema<QuennelBoss>& schema);

    void OnBulletHit();
    void DissapearQuennel() { DisableDynamics(); }
    void AppearQuennel() { EnableDynamics(); }

    void TeleportToSpot(const SceneObject& spot);
    /// Any but the one that he stands on; null when there is no other.
    SceneObject* GetRandomSpot() const;
    void CreatePortalAtSpot(const SceneObject& spot) const;
    void DisableDynamics();
    void EnableDynamics();

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    Routine KeepTeleporting();

    Ref<RigidBody> RigidBodyObject;
    float initialWaitingTime = 0;
    float waitingTime = 0;
    float teleportingTime = 0;
    Template<> portalPrefab;
    std::vector<Ref<SceneObject>> TeleportSpots;
    Ref<SceneObject> currentSpot;
    Ref<SceneObject> oldSpot;
    bool isTeleporting = true;
};

}  // namespace game
