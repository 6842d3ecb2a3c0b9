/*
 * Bursts balls on contact and keeps the barrier object and its animation in step.
 */
#include "game/enemies/bosses/brisval_boss.hpp"

#include "game/play/ball.hpp"

namespace game {

void BrisvalBoss::Describe(Schema<BrisvalBoss>& schema) {
    schema.Field("barrier", &BrisvalBoss::barrier)
        .Field("animator", &BrisvalBoss::animator)
        .Operation("ActivateBarrier", &BrisvalBoss::ActivateBarrier)
        .Operation("DeactivateBarrier", &BrisvalBoss::DeactivateBarrier);
}

void BrisvalBoss::SetBarrier(bool raised) {
    // The barrier's own active state serves as the flag, so a repeated command does not set the
    // trigger again.
    if (barrier->IsActiveSelf() == raised) return;
    barrier->SetActive(raised);
    animator->SetTrigger(raised ? "Raise" : "Lower");
}

void BrisvalBoss::OnContactBegin(const Contact& contact) {
    // Other bodies may touch him without any effect.
    if (!contact.other.Object().Find<BallBehaviour>()) return;
    contact.other.Object().Destroy();
    animator->SetTrigger("Burst");
}

}  // namespace game
