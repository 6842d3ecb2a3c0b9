/*
 * Ties a boss's barrier to a list of pupils. Each pupil measures his run from where he was created
 * and, when hit, reports to the boss before he is destroyed. The boss strikes him off and gives up
 * when the list is empty. The active state of the barrier also records whether that has happened.
 */
#include "game/enemies/bosses/ostrel_vannick_boss.hpp"

#include "engine/scene/input.hpp"
#include "game/enemies/patrol.hpp"

namespace game {

void OstrelVannickPupil::Describe(Schema<OstrelVannickPupil>& schema) {
    schema.Field("moveDirection", &OstrelVannickPupil::moveDirection)
        .Field("runDistance", &OstrelVannickPupil::runDistance)
        .Field("runSpeed", &OstrelVannickPupil::runSpeed)
        .Field("isRunning", &OstrelVannickPupil::isRunning)
        .Field("figure", &OstrelVannickPupil::figure)
        .Field("animator", &OstrelVannickPupil::animator)
        .Field("remains", &OstrelVannickPupil::remains)
        .Operation("OnBulletHit", &OstrelVannickPupil::OnBulletHit)
        .Operation("StartRunning", &OstrelVannickPupil::StartRunning);
}

void OstrelVannickPupil::OnCreated() {
    // Must be set before the sign is taken, since the mark is counted from it.
    initialDistance = Object().Position().x;
    distanceDeltaSign = GetDistanceDeltaSign();
    if (isRunning) StartRunning();
}

float OstrelVannickPupil::GetDistanceDeltaSign() const {
    // From x = 2 with a distance of 5 to the right, the mark is 7: the sign is -1 at the start and
    // 1 from 7 on. To the left the mark is -3, and the sign changes from 1 to -1 just beyond it.
    return Object().Position().x >= initialDistance + runDistance * RunningDirection() ? 1 : -1;
}

void OstrelVannickPupil::StartRunning() {
    // With no way to go he would never cross his mark.
    isRunning = runDistance > 0 && GetDistanceDeltaSign() == distanceDeltaSign;
    // A pupil who has already crossed his mark has the other sign, so a second cue leaves him
    // standing.
    if (!isRunning) return;
    Face(*figure, RunningDirection() * Object().Right().x);
    animator->SetTrigger("Run");
}

void OstrelVannickPupil::OnPhysicsStep() {
    if (!isRunning) return;
    Object().Translate({runSpeed * RunningDirection() * Time::PHYSICS_STEP, 0});
    // Tested after the move, so he may overshoot the mark by up to one step.
    isRunning = GetDistanceDeltaSign() == distanceDeltaSign;
    if (!isRunning) animator->SetTrigger("Stop");
}

void OstrelVannickPupil::OnBulletHit() {
    // Several balls can hit in one frame; only the first may report him and leave a ragdoll.
    if (Object().IsDoomed()) return;
    if (auto* boss = FindInScene<OstrelVannickBoss>()) boss->OnPupilKilled(*this);
    LeaveRemains(*figure, remains);
    Object().Destroy();
}

void OstrelVannickBoss::Describe(Schema<OstrelVannickBoss>& schema) {
    schema.Extends<Boss>()
        .Field("pupils", &OstrelVannickBoss::pupils)
        .Field("barrier", &OstrelVannickBoss::barrier)
        .Operation("ShowPupils", &OstrelVannickBoss::ShowPupils)
        .Operation("DisableBarrier", &OstrelVannickBoss::DisableBarrier);
}

void OstrelVannickBoss::OnFirstFrame() {
    // An authored list is kept as it is; the search only fills an empty one.
    if (!pupils.empty()) return;
    for (OstrelVannickPupil* pupil : FindAllInScene<OstrelVannickPupil>()) pupils.emplace_back(pupil);
}

void OstrelVannickBoss::OnFrame() {
    if (Input().key == 'v') ShowPupils();
}

void OstrelVannickBoss::ShowPupils() {
    for (const auto& pupil : pupils) {
        // Entries can be null once a pupil's object is gone.
        if (pupil) pupil->StartRunning();
    }
}

void OstrelVannickBoss::OnPupilKilled(OstrelVannickPupil& pupil) {
    // The reporting pupil still exists at this point, so he is removed by address; null entries go
    // with him, or they would keep the barrier up.
    std::erase_if(pupils, [&](const auto& listed) { return !listed || listed == &pupil; });
    if (pupils.empty()) DisableBarrier();
}

void OstrelVannickBoss::DisableBarrier() {
    // Both the last pupil and the wired operation lead here; a barrier that is already down does
    // not play the end twice.
    if (!barrier->IsActiveSelf()) return;
    barrier->SetActive(false);
    GiveUp();
}

}  // namespace game
