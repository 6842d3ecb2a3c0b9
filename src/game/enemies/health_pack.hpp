#pragma once

#include "game/enemies/ragdoll.hpp"

namespace game {

/// Flies from a medic to a ragdoll, wherever that goes, and revives it. No level is won while one is in the air.
class HealthPack final : public Component {
public:
    static void Describe(Schema<HealthPack>& schema);

    /// A pack has lost its target, and can no longer be found: the level may be won now.
    static inline Event<> OnWasted;

    void Initialize(Ragdoll2D& ragdoll);

private:
    void OnFrame() override;

    float flightSpeed = 15;
    float rotationSpeed = 360;
    Ref<Ragdoll2D> target;
    Vec2 startPos{};
    float initialDistance = 0;
    float currentDist = 0;
};

}  // namespace game
