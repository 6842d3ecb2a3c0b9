#pragma once

#include "game/enemies/bosses/boss.hpp"

namespace game {

/// The knight, whose spikes burst every ball. The level's switches raise and lower his barrier.
class BrisvalBoss final : public Component {
public:
    static void Describe(Schema<BrisvalBoss>& schema);

    void ActivateBarrier() { SetBarrier(true); }
    void DeactivateBarrier() { SetBarrier(false); }

private:
    void OnContactBegin(const Contact& contact) override;

    void SetBarrier(bool raised);

    Ref<SceneObject> barrier;
    Ref<Animator> animator;
};

}  // namespace game
