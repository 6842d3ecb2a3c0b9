/*
 * Animates panels with tweens that feed values into small setters, so a panel's look follows from
 * the last values set. CanvasPanelAnimation derives its whole look from a single progress number.
 * PopUpPanelAnimator runs separate tweens, staggered by delays, between a noted finishing look and
 * a hidden one. SmallPanelBehavior pops over a darkened background and is registered with the
 * BackManager from opening until closing begins.
 */
#include "game/foundation/panel_animations.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/extensions.hpp"

namespace game {
namespace {

constexpr float DARKENED_ALPHA = 0.8F;
// Serves both as the length of the shadow's fade and as the delay before the pop-up is destroyed,
// which keeps the two in step.
constexpr float POP_UP_LEAVING_SECONDS = 0.7F;

}  // namespace

void CanvasPanelAnimation::Describe(Schema<CanvasPanelAnimation>& schema) {
    schema.Field("content", &CanvasPanelAnimation::content)
        .Field("visibleAnchoredPosition", &CanvasPanelAnimation::visibleAnchoredPosition)
        .Field("hidedAnchoredPosition", &CanvasPanelAnimation::hidedAnchoredPosition)
        .Field("fadeInEaseType", &CanvasPanelAnimation::fadeInEaseType)
        .Field("fadeOutEaseType", &CanvasPanelAnimation::fadeOutEaseType)
        .Field("visibleOnStart", &CanvasPanelAnimation::visibleOnStart)
        .Field("destroyOnHide", &CanvasPanelAnimation::destroyOnHide)
        .Field("animationTime", &CanvasPanelAnimation::animationTime)
        .Field("delay", &CanvasPanelAnimation::delay)
        .Field("alphaAnimationScale", &CanvasPanelAnimation::alphaAnimationScale)
        .Field("minimalAnimationScale", &CanvasPanelAnimation::minimalAnimationScale)
        .Field("maximalAnimationScale", &CanvasPanelAnimation::maximalAnimationScale)
        .Field("ignoreTimeScale", &CanvasPanelAnimation::ignoreTimeScale)
        .Operation("FadeIn", &CanvasPanelAnimation::FadeIn)
        .Operation("FadeOut", &CanvasPanelAnimation::FadeOut);
}

void CanvasPanelAnimation::OnCreated() {
    canvas = Object().Get<Canvas>();
    canvasGroup = Object().Get<CanvasGroup>();
    for (CanvasGroup* group : Object().FindAllInChildren<CanvasGroup>()) childsGroups.emplace_back(group);
    // Brings the look in line with the flag at once. A panel that is visible on start therefore
    // raises OnPanelShow during its own creation.
    SetAnimationProgress(visibleOnStart ? 1 : 0);
}

// Applies one progress value to alpha, position, scale, input and canvas together. At 0.5 the
// content is halfway between its two positions, and with an alphaAnimationScale of 1 the alpha is
// 0.5.
void CanvasPanelAnimation::SetAnimationProgress(float progress) {
    animationProgress = progress;
    for (const Ref<CanvasGroup>& group : childsGroups) {
        // The groups were gathered on creation, and one may have been destroyed since. A scale of
        // 2 would bring the alpha to 1 at progress 0.5 already.
        if (group) group->SetAlpha(alphaAnimationScale * progress);
    }
    // Needs exactly 1, so the panel takes no input while it is partly faded. A fade in has to end
    // on 1 itself, or the panel would stay without input and OnPanelShow would not be raised.
    SetInteractable(progress == 1);
    content->SetAnchoredPosition(Lerp(hidedAnchoredPosition, visibleAnchoredPosition, progress));
    content->Object().SetLocalScale(
        FloatExtension::NormalizeFrom01(progress, minimalAnimationScale, maximalAnimationScale));
    // At 0 the canvas is switched off, unless the panel is one that gets destroyed on hiding.
    canvas->SetEnabled(destroyOnHide || progress > 0);
    if (progress == 1) OnPanelShow.Rise();
}

void CanvasPanelAnimation::FadeIn() {
    FadeTo(1, fadeInEaseType);
}

void CanvasPanelAnimation::FadeOut() {
    // OnPanelHide is raised when the fade has finished, not when it is asked for.
    FadeTo(0, fadeOutEaseType).OnComplete(&CanvasPanelAnimation::OnPanelHided);
}

TweenHandle CanvasPanelAnimation::FadeTo(float progress, Ease ease) {
    // Without this, a fade still running would go on writing the progress against the new one. The
    // new fade starts from the value reached: a fade in cut short at 0.4 goes from 0.4 to 0, still
    // over the full animationTime and after the delay.
    Object().StopTweens();
    return Tween(animationProgress, progress,
                 {.time = animationTime, .delay = delay, .ease = ease, .unscaled = ignoreTimeScale},
                 &CanvasPanelAnimation::SetAnimationProgress);
}

void CanvasPanelAnimation::OnPanelHided() {
    // Listeners hear of it before the object is destroyed, so they can still use the panel.
    OnPanelHide.Rise();
    if (destroyOnHide) Object().Destroy();
}

void PopUpPanelAnimator::Describe(Schema<PopUpPanelAnimator>& schema) {
    schema.Field("exitButtonTransform", &PopUpPanelAnimator::exitButtonTransform)
        .Field("panelTransform", &PopUpPanelAnimator::panelTransform)
        .Field("panelContentTransform", &PopUpPanelAnimator::panelContentTransform)
        .Field("backgroundTransform", &PopUpPanelAnimator::backgroundTransform)
        .Field("panelStartingPos", &PopUpPanelAnimator::panelStartingPos)
        .Operation("SetStartingValues", &PopUpPanelAnimator::SetStartingValues)
        .Operation("AppearPopUp", &PopUpPanelAnimator::AppearPopUp)
        .Operation("DisappearPopUp", &PopUpPanelAnimator::DisappearPopUp);
}

// Has to run while the pop-up still has its laid-out look, and just once: a second call would note
// the hidden look, with a height of 0, as the finishing one. It also fetches the canvas groups
// that the tweens write to, which are null until then.
void PopUpPanelAnimator::SetStartingValues() {
    backgroundCanvasGroup = backgroundTransform->Object().Get<CanvasGroup>();
    SetShadow(0);
    if (exitButtonTransform) {
        exitButtonCanvasGroup = exitButtonTransform->Object().Get<CanvasGroup>();
        exitButtonCanvasGroup->SetAlpha(0);
    }
    // Height and position are each read before they are overwritten with the hidden values.
    panelContentFinishingHeight = panelContentTransform->Height();
    SetContentHeight(panelContentStartingHeight);
    panelFinishingPos = panelTransform->AnchoredPosition();
    SetPanelPosition(panelStartingPos);
}

// The parts overlap: the panel slides in from 0 to 0.3 seconds, the content unrolls from 0.15 to
// 0.55, and the button grows from 0.4 to 0.7. The shadow is done at 0.5.
void PopUpPanelAnimator::AppearPopUp() {
    Tween(backgroundCanvasGroup->Alpha(), 1, {.time = 0.5F, .ease = Ease::Linear}, &PopUpPanelAnimator::SetShadow);
    // OutBack runs a little past the target and settles back, which gives the slide its bounce.
    Tween(panelStartingPos, panelFinishingPos, {.time = 0.3F, .ease = Ease::OutBack},
          &PopUpPanelAnimator::SetPanelPosition);
    Tween(panelContentStartingHeight, panelContentFinishingHeight,
          {.time = 0.4F, .delay = 0.15F, .ease = Ease::OutBack}, &PopUpPanelAnimator::SetContentHeight);
    if (exitButtonTransform) {
        Tween(0, 1, {.time = 0.3F, .delay = 0.4F, .ease = Ease::OutBack}, &PopUpPanelAnimator::SetExitButton);
    }
}

// Leaves in roughly the reverse order: the button is gone at 0.3 seconds, the content is rolled up
// at 0.4, and the panel is out at 0.5. The shadow takes the full 0.7.
void PopUpPanelAnimator::DisappearPopUp() {
    Tween(backgroundCanvasGroup->Alpha(), 0, {.time = POP_UP_LEAVING_SECONDS, .ease = Ease::Linear},
          &PopUpPanelAnimator::SetShadow);
    Tween(panelFinishingPos, panelStartingPos, {.time = 0.3F, .delay = 0.2F, .ease = Ease::OutBack},
          &PopUpPanelAnimator::SetPanelPosition);
    Tween(panelContentFinishingHeight, panelContentStartingHeight, {.time = 0.3F, .delay = 0.1F, .ease = Ease::OutBack},
          &PopUpPanelAnimator::SetContentHeight);
    if (exitButtonTransform) Tween(1, 0, {.time = 0.3F, .ease = Ease::OutBack}, &PopUpPanelAnimator::SetExitButton);
    // Timed and not tied to a tween's end, so a tween lengthened beyond this time would be cut
    // off.
    Object().DestroyAfter(POP_UP_LEAVING_SECONDS);
}

void PopUpPanelAnimator::SetExitButton(float shown) {
    // Doubled so that the button is fully opaque halfway: at 0.5 the alpha is 1 while the scale is
    // still 0.5.
    exitButtonCanvasGroup->SetAlpha(2 * shown);
    exitButtonTransform->Object().SetLocalScale(shown);
}

void SmallPanelBehavior::Describe(Schema<SmallPanelBehavior>& schema) {
    schema.Field("closeType", &SmallPanelBehavior::closeType)
        .Field("backgroundImage", &SmallPanelBehavior::backgroundImage)
        .Field("panelTransform", &SmallPanelBehavior::panelTransform)
        .Operation("Open", &SmallPanelBehavior::Open)
        .Operation("Close", &SmallPanelBehavior::Close);
}

// Starts out hidden by look alone, with a clear background and a scale of 0; the object stays
// active.
void SmallPanelBehavior::OnFirstFrame() {
    Darken(0);
    Pop(0);
}

void SmallPanelBehavior::Open() {
    AudioController::instance()->PlayButtonSound();
    // A panel closed with CloseType::Disable was left inactive and has to be woken before it can
    // be shown again.
    Object().SetActive(true);
    // A closing that is still under way would hide the panel again.
    Object().StopTweens();
    Tween(0, DARKENED_ALPHA, {.time = 0.2F}, &SmallPanelBehavior::Darken);
    Tween(0, 1, {.time = 0.3F, .ease = Ease::OutBack}, &SmallPanelBehavior::Pop);
    BackManager::instance()->RegisterObject(*this);
}

void SmallPanelBehavior::Close() {
    AudioController::instance()->PlayButtonSound();
    // Done as the closing starts and not in OnClosed, so that the back key no longer goes to a
    // panel on its way out.
    BackManager::instance()->UnregisterObject(*this);
    Tween(DARKENED_ALPHA, 0, {.time = 0.2F}, &SmallPanelBehavior::Darken);
    // Both tweens last 0.2 seconds, so the background is clear by the time OnClosed removes the
    // panel.
    Tween(1, 0, {.time = 0.2F, .ease = Ease::InOutQuad}, &SmallPanelBehavior::Pop)
        .OnComplete(&SmallPanelBehavior::OnClosed);
}

void SmallPanelBehavior::OnClosed() {
    // A disabled panel can be opened again; a destroyed one has to be made anew.
    if (closeType == CloseType::Disable) {
        Object().SetActive(false);
    } else {
        Object().Destroy();
    }
}

}  // namespace game
