/*
 * Runs the pop-up as two pairs of tweens. On creation the background fades in while the panel
 * slides from -2000 to 0; the OK button fades the background out while the panel goes on to 2000,
 * and the end of that slide destroys the object. The second component scales its own object up
 * from nothing.
 */
#include "game/play/tutorial_controller.hpp"

#include "engine/ui/canvas.hpp"
#include "game/foundation/audio_controller.hpp"

namespace game {
namespace {

constexpr float BACKGROUND_ALPHA = 0.8F;
constexpr float OFF_SCREEN = 2000;
constexpr TweenOptions FADE{.time = 0.3F};
constexpr TweenOptions ARRIVE{.time = 0.4F, .ease = Ease::OutBack};
constexpr TweenOptions LEAVE{.time = 0.3F, .ease = Ease::InQuint};
// The delay of 0.5 s outlasts the 0.4 s of ARRIVE, so the object pops up on a panel that has come
// to rest.
constexpr TweenOptions POP_IN{.time = 0.3F, .delay = 0.5F, .ease = Ease::OutBack};

}  // namespace

void TutorialController::Describe(Schema<TutorialController>& schema) {
    schema.Field("backgroundImage", &TutorialController::backgroundImage)
        .Field("tutorialPanel", &TutorialController::tutorialPanel)
        .Operation("OnOkButtonPressed", &TutorialController::OnOkButtonPressed);
}

void TutorialController::OnCreated() {
    SetBackgroundAlpha(0);
    Tween(0, BACKGROUND_ALPHA, FADE, &TutorialController::SetBackgroundAlpha);
    SetPanelY(-OFF_SCREEN);
    Tween(-OFF_SCREEN, 0, ARRIVE, &TutorialController::SetPanelY);
}

void TutorialController::OnOkButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    // Comes before the leaving tweens, so that the button takes no further presses while the panel
    // slides away.
    Object().Get<CanvasGroup>().SetInteractable(false);
    // An early press finds the arrival still running; its tweens would write the same alpha and
    // position as the two started below.
    Object().StopTweens();
    Tween(BACKGROUND_ALPHA, 0, FADE, &TutorialController::SetBackgroundAlpha);
    Tween(0, OFF_SCREEN, LEAVE, &TutorialController::SetPanelY).OnComplete([this] { Object().Destroy(); });
}

void HostagesTutorialController::OnFirstFrame() {
    Object().SetLocalScale(0);
    Tween(0, 1, POP_IN, [this](float scale) { Object().SetLocalScale(scale); });
}

}  // namespace game
