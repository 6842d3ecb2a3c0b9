/*
 * Plays the entry of the lose panel as five tweens that start together, each with its own time and
 * delay from the template. SetStartingAnimationValues has to run before AnimateIN: it records
 * where the pieces rest and how they are tilted, then puts them in their state at progress 0. The
 * tween methods turn a progress value into positions, scales, angles and alpha, measured against
 * those records.
 */
#include "game/screens/lose_panel_animation.hpp"

namespace game {
namespace {

using Self = UI_LosePanelAnimation;

constexpr float GLOW_ALPHA = 1.0F / 3;
constexpr float RAISED_BUTTONS_SCALE = 2;

}  // namespace

void UI_LosePanelAnimation::Describe(Schema<UI_LosePanelAnimation>& schema) {
    schema.Field("PanelAndStarsSlidingTime", &Self::PanelAndStarsSlidingTime)
        .Field("PanelAndStarsSlidingDelay", &Self::PanelAndStarsSlidingDelay)
        .Field("FadingTime", &Self::FadingTime)
        .Field("FadingDelay", &Self::FadingDelay)
        .Field("VuvuzelaTime", &Self::VuvuzelaTime)
        .Field("VuvuzelaDelay", &Self::VuvuzelaDelay)
        .Field("StompTime", &Self::StompTime)
        .Field("StompDelay", &Self::StompDelay)
        .Field("RotatingTime", &Self::RotatingTime)
        .Field("RotatingDelay", &Self::RotatingDelay)
        .Field("ShadowPanel", &Self::ShadowPanel)
        .Field("WinPanelGlow", &Self::WinPanelGlow)
        .Field("WinPanel", &Self::WinPanel)
        .Field("VuvuzelaSetup", &Self::VuvuzelaSetup)
        .Field("PlayerRenderer", &Self::PlayerRenderer)
        .Field("OutcomePanel", &Self::OutcomePanel)
        .Field("ButtonsContainer", &Self::ButtonsContainer)
        .Operation("AnimateOUT", &Self::AnimateOUT);
}

void UI_LosePanelAnimation::SetStartingAnimationValues() {
    // The resting values are read before the calls below move the pieces. A second call would
    // record the zeroed positions as the resting ones.
    WinPanelPos = WinPanel->AnchoredPosition();
    ButtonsContainerPos = ButtonsContainer->AnchoredPosition();
    PlayerRendererRot = PlayerRenderer->LocalAngle();
    OutcomePanelRot = OutcomePanel->LocalAngle();

    ShadowPanel->SetAlpha(0);
    SlidingTween(0);
    VuvuzelaTween(0);
    StompTween(0);
    RotatingTween(0);
}

void UI_LosePanelAnimation::AnimateIN() {
    // OnShadowShown is raised when the shadow is full, whatever the other pieces are still doing.
    Tween(ShadowPanel->Alpha(), 1, {.time = FadingTime, .delay = FadingDelay, .ease = Ease::Linear},
          [this](float alpha) { ShadowPanel->SetAlpha(alpha); })
        .OnComplete([this] { OnShadowShown.Raise(); });
    Tween(0, 1, {.time = PanelAndStarsSlidingTime, .delay = PanelAndStarsSlidingDelay, .ease = Ease::Linear},
          &Self::SlidingTween);
    Tween(0, 1, {.time = VuvuzelaTime, .delay = VuvuzelaDelay, .ease = Ease::OutBack}, &Self::VuvuzelaTween);
    Tween(0, 1, {.time = StompTime, .delay = StompDelay, .ease = Ease::OutBack}, &Self::StompTween);
    Tween(0, 1, {.time = RotatingTime, .delay = RotatingDelay, .ease = Ease::OutExpo}, &Self::RotatingTween);
}

void UI_LosePanelAnimation::VuvuzelaTween(float value) {
    VuvuzelaSetup->SetLocalScale(value);
    // OutBack runs past 1 before it settles, so scale and glow overshoot together: 1.1 gives an
    // alpha of about 0.37.
    WinPanelGlow->SetAlpha(value * GLOW_ALPHA);
}

void UI_LosePanelAnimation::StompTween(float value) {
    ButtonsContainer->Object().SetLocalScale(Lerp(RAISED_BUTTONS_SCALE, 1, value));
    // The clamp keeps the overshoot out of the position, so the buttons never slide beyond their
    // resting place.
    ButtonsContainer->SetAnchoredPosition(ButtonsContainerPos * Clamp01(value));
}

void UI_LosePanelAnimation::RotatingTween(float value) {
    PlayerRenderer->SetLocalScale(value);
    // Progress 1 is angle 0, not the recorded tilt: a piece tilted by 30 degrees passes 15 at 0.5.
    PlayerRenderer->SetLocalAngle(LerpAngle(PlayerRendererRot, 0, value));
    OutcomePanel->SetLocalAngle(LerpAngle(OutcomePanelRot, 0, value));
}

}  // namespace game
