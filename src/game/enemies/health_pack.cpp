/*
 * Moves a pack from its start towards wherever the ragdoll is now, and revives it on arrival.
 * Initialize has to run before the first frame, because a pack without a target counts as wasted.
 */
#include "game/enemies/health_pack.hpp"

namespace game {

void HealthPack::Describe(Schema<HealthPack>& schema) {
    schema.Field("flightSpeed", &HealthPack::flightSpeed)
        .Field("rotationSpeed", &HealthPack::rotationSpeed)
        .Require([](const HealthPack& pack) { return pack.flightSpeed > 0; }, "flightSpeed must be above 0");
}

void HealthPack::Initialize(Ragdoll2D& ragdoll) {
    target = ragdoll;
    startPos = Object().Position();
    initialDistance = Distance(startPos, ragdoll.Object().Position());
}

void HealthPack::OnFrame() {
    if (!target) {
        // Switched off before the event, so that a listener that looks for packs in flight no
        // longer finds this one.
        Object().SetActive(false);
        Object().Destroy();
        OnWasted.Raise();
    } else if (target->IsReviving()) {
        // An enemy is on its way back, and the win is tested when that one falls.
        Object().Destroy();
    } else if (currentDist < initialDistance) {
        // The fraction is of the distance at launch, so 30 units at speed 15 take about 2 seconds
        // even if the ragdoll moves. A distance of zero never gets here, which avoids a division
        // by zero.
        Object().SetPosition(Lerp(startPos, target->Object().Position(), currentDist / initialDistance));
        Object().Rotate(rotationSpeed * Time::Delta());
        currentDist += flightSpeed * Time::Delta();
    } else {
        target->Revive();
        Object().Destroy();
    }
}

}  // namespace game
