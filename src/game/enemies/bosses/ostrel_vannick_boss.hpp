#pragma once

#include "game/enemies/bosses/boss.hpp"

namespace game {

/// One of those who keep the headmaster's barrier up. On cue he runs a fixed way along x.
class OstrelVannickPupil final : public Component {
public:
    static void Describe(Schema<OstrelVannickPupil>& schema);

    void OnBulletHit();
    void StartRunning();

    float RunningDirection() const { return static_cast<float>(moveDirection); }
    /// 1 at or right of where he runs to, -1 left of it.
    float GetDistanceDeltaSign() const;

private:
    void OnCreated() override;
    void OnPhysicsStep() override;

    int moveDirection = 1;
    float runDistance = 0;
    float runSpeed = 0;
    bool isRunning = false;
    Ref<SceneObject> figure;
    Ref<Animator> animator;
    Template<Ragdoll2D> remains;

    float initialDistance = 0;
    float distanceDeltaSign = 1;
};

/// The headmaster, whose barrier falls with his last pupil.
class OstrelVannickBoss final : public Boss {
public:
    static void Describe(Schema<OstrelVannickBoss>& schema);

    /// Sets every pupil running.
    void ShowPupils();
    void OnPupilKilled(OstrelVannickPupil& pupil);
    void DisableBarrier();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// By default, all in the scene.
    std::vector<Ref<OstrelVannickPupil>> pupils;
    Ref<SceneObject> barrier;
};

}  // namespace game
