/*
 * Runs a panel's entrance and exit as two parallel tweens, one for the alpha of the shadow and the
 * back button, one for the content's position. The first frame hides the panel, registers it with
 * `BackManager` and starts the entrance; `OnBackAction` unregisters it, starts the exit and
 * schedules the object's destruction.
 */
#include "game/foundation/slide_in_panel.hpp"

#include "game/foundation/audio_controller.hpp"

namespace game {
namespace {

constexpr float MOVE_SECONDS = 0.2F;
constexpr float SLIDE_IN_DELAY = 0.15F;
constexpr float FADE_OUT_DELAY = 0.1F;

}  // namespace

void SlideInPanel::Describe(Schema<SlideInPanel>& schema) {
    schema.Field("ShadowPanel", &SlideInPanel::ShadowPanel)
        .Field("BackButton", &SlideInPanel::BackButton)
        .Field("ScalableContent", &SlideInPanel::ScalableContent)
        .Operation("OnBackAction", &SlideInPanel::OnBackAction);
}

void SlideInPanel::OnFirstFrame() {
    // Calls the tween steps directly to set the hidden state, from which `AnimatePanel` then reads
    // its start values.
    FadingTween(0);
    SlidingTween(HiddenPosition());
    BackManager::instance()->RegisterObject(*this);
    Object().Get<UiRect>().RebuildLayout();
    AnimatePanel(true);
}

void SlideInPanel::OnBackAction() {
    // Sets the flag and tests its old value in one step, so a second call during the exit does
    // nothing.
    if (std::exchange(closing, true)) return;
    OnClosing();
    BackManager::instance()->UnregisterObject(*this);
    AudioController::instance()->PlayButtonSound();
    Object().Get<CanvasGroup>().SetInteractable(false);
    AnimatePanel(false);
    // The fade ends last, after 0.1 + 0.2 = 0.3 seconds; the slide out has no delay and takes 0.2.
    Object().DestroyAfter(FADE_OUT_DELAY + MOVE_SECONDS);
}

void SlideInPanel::AnimatePanel(bool goesIn) {
    // Without this, a panel closed during its entrance would be moved by both sets of tweens at
    // once.
    Object().StopTweens();
    FadeShadow(MOVE_SECONDS, goesIn ? 0 : FADE_OUT_DELAY, goesIn);
    SlideSections(MOVE_SECONDS, goesIn ? SLIDE_IN_DELAY : 0, goesIn);
}

void SlideInPanel::FadeShadow(float time, float delay, bool fadesIn) {
    // Only the shadow's alpha gives the start value; `FadingTween` sets the back button to the
    // same alpha at each step.
    Tween(ShadowPanel->Alpha(), fadesIn ? 1 : 0, {time, delay, Ease::Linear}, &SlideInPanel::FadingTween);
}

void SlideInPanel::SlideSections(float time, float delay, bool slidesIn) {
    Tween(ScalableContent->AnchoredPosition(), slidesIn ? Vec2() : HiddenPosition(), {time, delay, Ease::OutQuad},
          &SlideInPanel::SlidingTween);
}

void SlideInPanel::FadingTween(float alpha) {
    ShadowPanel->SetAlpha(alpha);
    BackButton->SetAlpha(alpha);
}

}  // namespace game
