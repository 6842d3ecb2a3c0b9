#pragma once

#include "engine/animation/animator.hpp"
#include "game/enemies/npc_entity.hpp"

namespace game {

/// The referee. He is no enemy: whatever fells him loses the level.
class JudgeController final : public Component {
public:
    static void Describe(Schema<JudgeController>& schema);

    void OnBulletHit(Collider& bulletCollider);
    void KillJudge();
    void KillAndDestroyJudge(DeathCause cause);

private:
    void OnCreated() override;

    Ref<Animator> animator;
    Ref<NPCEntity> entity;
};

}  // namespace game
