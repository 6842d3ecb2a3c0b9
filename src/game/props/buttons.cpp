/*
 * Turns a touch or a wired call into events, for three kinds of button. ButtonBehaviour and
 * DestructableButton fire once and disable their collider. TimedButton instead guards itself with
 * isPressed and runs a countdown routine that turns the arrow, fires OnUnpressed, turns the arrow
 * back and only then accepts another press.
 */
#include "game/props/buttons.hpp"

#include "game/foundation/game_actions.hpp"
#include "game/props/prop_feedback.hpp"

namespace game {

void ButtonBehaviour::Describe(Schema<ButtonBehaviour>& schema) {
    schema.Field("linkedAction", &ButtonBehaviour::linkedAction)
        .Field("changeSpriteAfterPressed", &ButtonBehaviour::changeSpriteAfterPressed)
        .Field("pressedSprite", &ButtonBehaviour::pressedSprite)
        .Field("buttonSprite", &ButtonBehaviour::buttonSprite)
        .Field("buttonActivationSound", &ButtonBehaviour::buttonActivationSound)
        .Field("pushOffset", &ButtonBehaviour::pushOffset)
        .Operation("PressButton", &ButtonBehaviour::PressButton);
}

void ButtonBehaviour::PressButton() {
    // Sets the flag and tests its old value in one step, so a second touch, or a press caused by
    // linkedAction itself, does nothing.
    if (std::exchange(pressed, true)) return;
    linkedAction.Invoke();
    Object().SetLocalPosition(Object().LocalPosition() + Vec2(pushOffset));
    // The local position has only x and y, so the depth part of the offset is applied separately.
    Object().SetLocalZ(Object().LocalZ() + pushOffset.z);
    PlayIfSet(buttonActivationSound);
    collider->SetEnabled(false);
    if (changeSpriteAfterPressed && buttonSprite) buttonSprite->sprite = pressedSprite;
    GameActions::OnButtonPropPressed.Raise();
}

void DestructableButton::Describe(Schema<DestructableButton>& schema) {
    schema.Field("pushObject", &DestructableButton::pushObject)
        .Field("OnPressed", &DestructableButton::OnPressed)
        .Field("breakEffect", &DestructableButton::breakEffect);
}

void DestructableButton::OnTriggerEnter(Collider& /*other*/) {
    // Two bodies may enter in one step.
    if (!collider->IsEnabled()) return;
    // Disabled before the event fires, because the collider's state is also the record that the
    // button is used up.
    collider->SetEnabled(false);
    OnPressed.Invoke();
    // The push object is optional; without it the event still fires, but nothing is hidden and no
    // effect is shown.
    if (!pushObject) return;
    pushObject->SetActive(false);
    ShowEffect(breakEffect, pushObject->Position());
}

void TimedButton::Describe(Schema<TimedButton>& schema) {
    schema.Field("timeToUnpress", &TimedButton::timeToUnpress)
        .Field("unpressAnimationTime", &TimedButton::unpressAnimationTime)
        .Field("pushTransform", &TimedButton::pushTransform)
        .Field("pressedOffset", &TimedButton::pressedOffset)
        .Field("arrowTransform", &TimedButton::arrowTransform)
        .Field("arrowRotationMinMax", &TimedButton::arrowRotationMinMax)
        .Field("OnPressed", &TimedButton::OnPressed)
        .Field("OnUnpressed", &TimedButton::OnUnpressed)
        .Field("pressSound", &TimedButton::pressSound)
        .Field("tickSound", &TimedButton::tickSound)
        .Field("releaseSound", &TimedButton::releaseSound)
        .Operation("PressButton", &TimedButton::PressButton)
        .Require([](const TimedButton& button) { return button.pushTransform && button.arrowTransform; },
                 "a timed button needs its pushTransform and arrowTransform");
}

void TimedButton::PressButton() {
    if (std::exchange(isPressed, true)) return;
    OnPressed.Invoke();
    Push(Vec2(pressedOffset));
    PlayIfSet(pressSound);
    Start(CountDown());
}

Routine TimedButton::CountDown() {
    // Tick never ends by itself, so its handle is kept and stopped as soon as the arrow has run
    // down.
    TaskHandle ticking = Start(Tick());
    co_await TurnArrow(arrowRotationMinMax.x, arrowRotationMinMax.y, timeToUnpress);
    ticking.Stop();
    // Fires when the time is up, before the arrow travels back, so listeners do not wait for
    // unpressAnimationTime.
    OnUnpressed.Invoke();
    PlayIfSet(releaseSound);

    co_await TurnArrow(arrowRotationMinMax.y, arrowRotationMinMax.x, unpressAnimationTime);
    // Undoes exactly the offset that PressButton added. The two must stay paired, or the button
    // would drift with each press.
    Push(-Vec2(pressedOffset));
    // TurnArrow usually stops a little short of its target, so the resting angle is set exactly.
    arrowTransform->SetLocalAngle(arrowRotationMinMax.x);
    // Cleared last: a press during the return would otherwise push the button a second time and
    // start a rival countdown.
    isPressed = false;
}

Routine TimedButton::TurnArrow(float from, float to, float seconds) {
    // The angle is written once per frame while the time lasts. With 1 s and frames of 0.4 s it is
    // set at 0, 0.4 and 0.8, and the loop ends at 1.2 without writing the final angle.
    for (float elapsed = 0; elapsed <= seconds;) {
        arrowTransform->SetLocalAngle(LerpAngle(from, to, Progress(elapsed, seconds)));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

Routine TimedButton::Tick() {
    constexpr float TICK_INTERVAL = 0.5F;
    while (true) {
        // Waits before it plays, so the first tick comes half a second after the press and does
        // not cover the press sound.
        co_await Seconds(TICK_INTERVAL);
        PlayIfSet(tickSound);
    }
}

}  // namespace game
