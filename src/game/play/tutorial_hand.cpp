/*
 * Shows a looping drag gesture after a wait. OnFrame counts time while watching is on and the hand
 * is hidden, then StartHand launches the ShowGesture routine. Input or switching the watch off
 * ends it through StopHand, whose fade-out must finish before canActivateHand allows another
 * showing.
 */
#include "game/play/tutorial_hand.hpp"

#include "engine/scene/input.hpp"

namespace game::Tutorial {
namespace {

constexpr float FIRST_GESTURE_DELAY = 1.5F;

}  // namespace

void TutorialHand::Describe(Schema<TutorialHand>& schema) {
    schema.Field("handImage", &TutorialHand::handImage)
        .Field("timeToShowHand", &TutorialHand::timeToShowHand)
        .Field("fadeDuration", &TutorialHand::fadeDuration)
        .Field("scaleChangeDuration", &TutorialHand::scaleChangeDuration)
        .Field("scaleWhenDragging", &TutorialHand::scaleWhenDragging)
        .Field("movementY", &TutorialHand::movementY)
        .Field("handMoveDuration", &TutorialHand::handMoveDuration)
        .Operation("ToggleTutorialHand", &TutorialHand::ToggleTutorialHand);
}

void TutorialHand::OnCreated() {
    // Read before any gesture moves the hand, since each round starts from this place and returns
    // to it.
    initPosition = handImage->GetRect().AnchoredPosition();
}

void TutorialHand::ToggleTutorialHand(bool active) {
    watching = active;
    if (!active) StopHand();
}

void TutorialHand::OnFrame() {
    if (!watching) return;
    if (isHandActive) {
        if (Input().held || Input().back || Input().key != 0) StopHand();
        return;
    }
    sinceLastInput += Time::Delta();
    // If the time runs out during a fade-out, the count simply goes on and the hand starts on the
    // first frame after the fade has ended.
    if (sinceLastInput >= timeToShowHand && canActivateHand) {
        sinceLastInput = 0;
        StartHand();
    }
}

void TutorialHand::StartHand() {
    canActivateHand = false;
    isHandActive = true;
    Object().StopTweens();
    // The last gesture may have been cut off at any step, so alpha and scale start afresh here;
    // ShowGesture resets the position.
    handImage->SetAlpha(0);
    handImage->Object().SetLocalScale(1);
    gesture = Start(ShowGesture());
}

void TutorialHand::StopHand() {
    isHandActive = false;
    // The routine loops without end, so stopping its handle is what ends it.
    gesture.Stop();
    Fade(0).OnComplete([this] { canActivateHand = true; });
}

Routine TutorialHand::ShowGesture() {
    handImage->GetRect().SetAnchoredPosition(initPosition);
    // The hand is still transparent during this pause, so it appears 1.5 s later than
    // timeToShowHand alone suggests.
    co_await Seconds(FIRST_GESTURE_DELAY);
    const TweenOptions drag{.time = handMoveDuration};
    while (true) {
        co_await Fade(1);
        co_await Scale(scaleWhenDragging);
        // With the default movementY of -150, a hand that rests at y = 200 is dragged to 50.
        co_await Tween(initPosition.y, initPosition.y + movementY, drag,
                       [this](float y) { handImage->GetRect().SetAnchoredY(y); });
        co_await Scale(1);
        co_await Fade(0);
        // Moved back only after the fade-out, so that the jump is not seen.
        handImage->GetRect().SetAnchoredPosition(initPosition);
    }
}

TweenHandle TutorialHand::Fade(float alpha) {
    return Tween(handImage->Alpha(), alpha, {.time = fadeDuration},
                 [this](float value) { handImage->SetAlpha(value); });
}

TweenHandle TutorialHand::Scale(float scale) {
    return Tween(handImage->Object().LocalScale().x, scale, {.time = scaleChangeDuration},
                 [this](float value) { handImage->Object().SetLocalScale(value); });
}

}  // namespace game::Tutorial
