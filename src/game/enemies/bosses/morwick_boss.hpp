#pragma once

#include "game/enemies/bosses/boss.hpp"
#include "game/props/walker_move_direction.hpp"

namespace game {

/// The zombie, who shambles between his posts until a ball or a lure stops him.
class MorwickBoss final : public Boss {
public:
    static void Describe(Schema<MorwickBoss>& schema);

    void OnBulletHit();
    void OnRedirectCollision();
    void OnMorwickEnterPlenshawTrigger();
    void SetBossVisualsOrientation();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    WalkerMoveDirection startMoveDirection = WalkerMoveDirection::Forward;
    float currentMoveDirection = 0;
    float runSpeed = 0;
    Ref<SceneObject> visuals;
    Ref<RigidBody> rigidbody;
    bool isRunning = true;
    bool wasHit = false;
};

/// A post that turns the zombie round whenever anything bumps into it.
class MorwickRedirectCollision final : public Component {
public:
    static void Describe(Schema<MorwickRedirectCollision>& schema);

private:
    void OnContactBegin(const Contact&) override { OnZombieRedirectCollisionEnter.Invoke(); }

    WiredEvent<> OnZombieRedirectCollisionEnter;
};

/// The lure at which the zombie stops. He eats it.
class PlenshawController final : public Component {
public:
    static void Describe(Schema<PlenshawController>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    WiredEvent<> OnMorwickEnterTrigger;
};

}  // namespace game
