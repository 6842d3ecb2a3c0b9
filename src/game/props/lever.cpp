/*
 * Throws a lever between off and on, fires the event wired to the new state and turns the handle
 * over time. A touch reaches ToggleLever through the lever's own trigger or through one on the
 * handle. ToggleLever closes canBePressed and TurnHandle opens it again at the end of the turn, so
 * throws cannot overlap.
 */
#include "game/props/lever.hpp"

#include "engine/physics/collider.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/props/prop_feedback.hpp"

namespace game {

void Lever::Describe(Schema<Lever>& schema) {
    schema.Field("handleTransform", &Lever::handleTransform)
        .Field("handleRotationMinMax", &Lever::handleRotationMinMax)
        .Field("toggleTime", &Lever::toggleTime)
        .Field("OnPressed", &Lever::OnPressed)
        .Field("OnUnpressed", &Lever::OnUnpressed)
        .Field("leverOffSound", &Lever::leverOffSound)
        .Field("leverOnSound", &Lever::leverOnSound)
        .Operation("ToggleLever", &Lever::ToggleLever)
        .Require([](const Lever& lever) { return bool(lever.handleTransform); }, "a lever needs its handleTransform");
}

void Lever::OnCreated() {
    constexpr float SHORTEST_TIME = 0.0001F;
    // Keeps the division below from meeting zero. With the shortest time the speed is 10000, so an
    // ordinary frame completes the turn at once.
    if (toggleTime <= 0) toggleTime = SHORTEST_TIME;
    toggleSpeed = 1 / toggleTime;
    weaponLayer = LayerNamed("Weapon");
    handleTransform->SetLocalAngle(handleRotationMinMax.x);
}

void Lever::OnTriggerEnter(Collider& other) {
    // Objects on the weapon layer do not throw the lever.
    if (other.Object().GetLayer() != weaponLayer) ToggleLever();
}

void Lever::ToggleLever() {
    // Cleared first, so that levers which are wired to each other come to rest.
    if (!std::exchange(canBePressed, false)) return;
    isPressed = !isPressed;
    (isPressed ? OnPressed : OnUnpressed).Invoke();
    PlayIfSet(isPressed ? leverOnSound : leverOffSound);
    // Raised on the first throw of this lever and not on later ones.
    if (!std::exchange(achievementProgressUpdated, true)) GameActions::OnLeverSwitched.Raise();

    const float off = handleRotationMinMax.x;
    const float on = handleRotationMinMax.y;
    // The events above have already fired by now; they do not wait for the handle.
    Start(isPressed ? TurnHandle(off, on) : TurnHandle(on, off));
}

Routine Lever::TurnHandle(float from, float to) {
    for (float progress = 0; progress < 1;) {
        handleTransform->SetLocalAngle(LerpAngle(from, to, progress));
        // Progress runs from 0 to 1 in toggleTime seconds: a time of 0.5 gives a speed of 2, so a
        // frame of 0.1 seconds adds 0.2.
        progress += toggleSpeed * Time::Delta();
        co_await NextFrame();
    }
    // The loop leaves before drawing a progress of 1 or more, so the end angle is set exactly
    // here.
    handleTransform->SetLocalAngle(to);
    canBePressed = true;
}

void LeverHandleTrigger::OnTriggerEnter(Collider& other) {
    // Goes through the lever's own handler, so the layer check holds for the handle too.
    if (auto* lever = Object().FindInParents<Lever>()) lever->OnTriggerEnter(other);
}

}  // namespace game
