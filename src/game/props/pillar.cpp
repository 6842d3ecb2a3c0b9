/*
 * Stretches a sprite's height between its base size and an extended one, in routines that move,
 * flip the state and then rest. The frame callback starts a new cycle whenever no move is running
 * and no mode flag holds it back, so clearing a flag is what sets a waiting pillar going.
 */
#include "game/props/pillar.hpp"

#include "game/props/prop_feedback.hpp"

namespace game {

void PillarBehaviour::Describe(Schema<PillarBehaviour>& schema) {
    schema.Field("enableOnStart", &PillarBehaviour::enableOnStart)
        .Field("buttonAction", &PillarBehaviour::buttonAction)
        .Field("oneTimeUse", &PillarBehaviour::oneTimeUse)
        .Field("activeTime", &PillarBehaviour::activeTime)
        .Field("inActiveTime", &PillarBehaviour::inActiveTime)
        .Field("movingTime", &PillarBehaviour::movingTime)
        .Field("size", &PillarBehaviour::size)
        .Field("moveSound", &PillarBehaviour::moveSound)
        .Operation("ActivatePillar", &PillarBehaviour::ActivatePillar);
}

void PillarBehaviour::OnFirstFrame() {
    setStartingVariables();
    Start(WaitOnStart());
}

void PillarBehaviour::setStartingVariables() {
    PillarSR = Object().Get<SpriteRenderer>();
    // Must be read before the first setSize, which scales from it.
    baseSize = PillarSR->Size();
    isActive = enableOnStart;
    if (isActive) setSize(1);
}

void PillarBehaviour::OnFrame() {
    if (!isMoving && !enableOnStart && !oneTimeUse && !buttonAction) Start(ChangePillar());
}

void PillarBehaviour::OnDisabled() {
    // Deactivation has cut the move short, and it would never end.
    if (!Object().IsActive()) isMoving = false;
}

void PillarBehaviour::ActivatePillar() {
    // A timer may call before this pillar's own first frame.
    if (!PillarSR) {
        CallAfter(0, &PillarBehaviour::ActivatePillar);
        return;
    }
    Start(WaitOnStart());
    // With the flag gone, OnFrame repeats the moves from here on.
    if (!oneTimeUse) buttonAction = false;
    Start(ChangePillar());
}

Routine PillarBehaviour::WaitOnStart() {
    // Remembered before the wait, because a move may flip isActive meanwhile.
    const bool waitsExtended = isActive;
    co_await Seconds(RestTime());
    if (waitsExtended) enableOnStart = false;
    if (oneTimeUse) Start(ChangePillar());
}

Routine PillarBehaviour::ChangePillar() {
    if (std::exchange(isMoving, true)) co_return;
    PlayIfSet(moveSound);
    for (float elapsed = 0; elapsed <= movingTime;) {
        const float progress = Progress(elapsed, movingTime);
        setSize(isActive ? 1 - progress : progress);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The flip comes after the loop, which reads the old state for its direction, and before
    // RestTime, so that a pillar that has just extended rests for activeTime.
    switchActive();
    co_await Seconds(RestTime());
    // Cleared after the rest too, or OnFrame would start the next move without a pause.
    isMoving = false;
}

void PillarBehaviour::setSize(float timeScale) {
    // With a base height of 2.4 and size 1, a scale of 0.5 gives 3.6 and full extension 4.8.
    PillarSR->SetSize({baseSize.x, baseSize.y * (1 + size * timeScale)});
}

}  // namespace game
