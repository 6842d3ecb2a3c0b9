/*
 * Turns one tweened value into opacity and scale for the panel, its picture and its button. The
 * picture appears first, and the end of its tween starts the button's. Disappearing drives both
 * down together and then calls the stored action.
 */
#include "house_ads/views/interstitial_appear_animator.hpp"

namespace QuarlowAdsManager {
namespace {

using Self = InterstitialAppearAnimator;

constexpr TweenOptions CANVAS_IN{.time = 0.4F, .ease = Ease::OutBack};
constexpr TweenOptions BUTTON_IN{.time = 0.5F, .ease = Ease::OutBack};
constexpr TweenOptions OUT{.time = 0.1F};
constexpr float SMALLEST_SCALE = 0.4F;

}  // namespace

void Self::OnCreated() {
    canvasGroup = Object().Get<CanvasGroup>();
    OnDisappearPanelTween(0);
    adTransform->SetLocalScale(0);
}

void Self::AppearCanvas() {
    Tween(0, 1, CANVAS_IN, &Self::OnCanvasTween).OnComplete(&Self::AppearButton);
}

void Self::AppearButton() {
    Tween(0, 1, BUTTON_IN, &Self::OnButtonTween);
}

void Self::DisappearPanel() {
    Object().StopTweens();
    // From where it is, so that a panel which has not appeared yet does not flash.
    Tween(canvasGroup->Alpha(), 0, OUT, &Self::OnDisappearPanelTween).OnComplete(&Self::OnDisappearComplete);
}

void Self::OnCanvasTween(float value) {
    canvasGroup->SetAlpha(value);
    // With a final scale of 0.5 the picture grows from 0.2 at value 0 to 0.5 at value 1. OutBack
    // overshoots, so the scale briefly passes 0.5 before it settles.
    adTransform->SetLocalScale((SMALLEST_SCALE + (1 - SMALLEST_SCALE) * value) * finalCanvasScale);
}

void Self::OnButtonTween(float value) {
    adButtonImage->SetAlpha(value);
    adButtonText->SetAlpha(value);
    adButtonImage->Object().SetLocalScale(value);
}

void Self::OnDisappearPanelTween(float value) {
    OnCanvasTween(value);
    OnButtonTween(value);
}

}  // namespace QuarlowAdsManager
