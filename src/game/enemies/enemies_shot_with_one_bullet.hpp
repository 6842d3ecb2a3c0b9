#pragma once

#include "game/prelude.hpp"

namespace game {

/// Rides on the ball and rewards every kill after its first.
class EnemiesShotWithOneBullet final : public Component {
public:
    void EnemyKilled();
    int Kills() const { return oneShotKills; }

private:
    int oneShotKills = 0;
};

}  // namespace game
