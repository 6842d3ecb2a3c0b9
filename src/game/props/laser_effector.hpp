#pragma once

#include "game/prelude.hpp"

namespace game {

/// Passes the touch of a laser or an electric wall on to whatever its template wires to it.
class LaserEffector final : public Component {
public:
    static void Describe(Schema<LaserEffector>& schema) {
        schema.Field("OnLaserEnterAction", &LaserEffector::OnLaserEnterAction)
            .Field("OnLaserExplosionAction", &LaserEffector::OnLaserExplosionAction);
    }

    void OnLaserEnter(bool explosion) const { (explosion ? OnLaserExplosionAction : OnLaserEnterAction).Invoke(); }

    WiredEvent<> OnLaserEnterAction;
    WiredEvent<> OnLaserExplosionAction;
};

}  // namespace game
