#pragma once

#include "game/prelude.hpp"

namespace game {

/// Reports the balls that bounce off a solid tactics board.
class EnemyCoachBoardHitDetector final : public Component {
public:
    static void Describe(Schema<EnemyCoachBoardHitDetector>& schema);

private:
    void OnContactBegin(const Contact& contact) override;

    WiredEvent<> onHit;
};

/// The board in the coach's hand: a trigger that mirrors balls and grenades across its right axis.
class ReflectShield final : public Component {
public:
    static void Describe(Schema<ReflectShield>& schema);

private:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;

    WiredEvent<> onHit;
    LayerMask projectileMask;
};

}  // namespace game
