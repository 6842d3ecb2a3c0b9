/*
 * Plays the timed entry of the win panel, the unveiling of a skin and the character's run.
 * SetValuesAndAnimate puts everything into its starting state and then launches tweens that
 * overlap through their own delays. Each tween feeds a small setter, and the starting state calls
 * many of the same setters directly, so the first frame matches the tween's beginning. The
 * unveiling is a chain instead: shrink, swap the picture, grow, show the buttons. Resting
 * positions are recorded before anything moves, and later tweens aim at or start from them.
 */
#include "game/screens/win_panel_animation.hpp"

#include "game/meta/character_skin.hpp"
#include "game/play/game_data.hpp"
#include "game/screens/level_progress_strip.hpp"

namespace game {
namespace {

using Self = UI_WinPanelAnimation;

constexpr Vec2 STARTING_COINS_POS{0, 200};
constexpr float FALLING_STAR_SCALE = 2;
constexpr float BRAKING_TIME = 0.3F;

}  // namespace

void UI_WinPanelAnimation::Describe(Schema<UI_WinPanelAnimation>& schema) {
    // PoppingTween uses one index for the stars, their events and its three sounds, so a list of
    // another length would run out of range.
    const auto hasAllStars = [](const Self& panel) {
        return panel.Stars.size() == GameData::MAX_STARS && panel.onStarLanded.size() == GameData::MAX_STARS;
    };
    schema.Extends<OfferPanelAnimation>()
        .Field("Stars", &Self::Stars)
        .Field("poppingTime", &Self::poppingTime)
        .Field("poppingDelay", &Self::poppingDelay)
        .Field("star1Audio", &Self::star1Audio)
        .Field("star2Audio", &Self::star2Audio)
        .Field("star3Audio", &Self::star3Audio)
        .Field("onStarLanded", &Self::onStarLanded)
        .Field("CompletedLabel", &Self::CompletedLabel)
        .Field("NewOutfitLabel", &Self::NewOutfitLabel)
        .Field("UnlockedLabel", &Self::UnlockedLabel)
        .Field("CoinsTransform", &Self::CoinsTransform)
        .Field("slidingTime", &Self::slidingTime)
        .Field("slidingDelay", &Self::slidingDelay)
        .Field("UnnecessaryElements", &Self::UnnecessaryElements)
        .Field("elementsfadingTime", &Self::elementsfadingTime)
        .Field("elementsfadingDelay", &Self::elementsfadingDelay)
        .Field("SkinHolder", &Self::SkinHolder)
        .Field("skinCenteringTime", &Self::skinCenteringTime)
        .Field("skinCenteringDelay", &Self::skinCenteringDelay)
        .Field("GlowTransform", &Self::GlowTransform)
        .Field("appearingTime", &Self::appearingTime)
        .Field("appearingDelay", &Self::appearingDelay)
        .Field("SkinFill", &Self::SkinFill)
        .Field("FillColor", &Self::FillColor)
        .Field("FinishedColor", &Self::FinishedColor)
        .Field("ActualSkinImage", &Self::ActualSkinImage)
        .Field("scalingTime", &Self::scalingTime)
        .Field("scalingDelay", &Self::scalingDelay)
        .Field("onSkinRevealed", &Self::onSkinRevealed)
        .Field("ClaimButton", &Self::ClaimButton)
        .Field("ButtonsContainer", &Self::ButtonsContainer)
        .Field("CharacterHolder", &Self::CharacterHolder)
        .Field("CharacterSkin", &Self::CharacterSkin)
        .Field("levelProgressList", &Self::levelProgressList)
        .Field("fillProgressTime", &Self::fillProgressTime)
        .Field("fillProgressDelay", &Self::fillProgressDelay)
        .Require(hasAllStars, "it needs three Stars, and an onStarLanded for each");
}

// Gathers the child canvases that have a CanvasGroup of their own, so that FadingTween can fade
// them along with the panel. A canvas without a group is left out.
void UI_WinPanelAnimation::OnCreated() {
    for (const Canvas* canvas : Object().FindAllInChildren<Canvas>()) {
        if (auto* group = canvas->Object().Find<CanvasGroup>()) overridingCanvasGroups.emplace_back(group);
    }
}

void UI_WinPanelAnimation::SetValuesAndAnimate(int stars) {
    starsCount = stars;
    SetStartingAnimationValues();
    AnimatePanel();
}

void UI_WinPanelAnimation::SetStartingAnimationValues() {
    FadingTween(0);
    PoppingTween(0);
    CompletedLabel->SetLocalAngle(-LABEL_SWING);
    NewOutfitLabel->SetLocalAngle(-LABEL_SWING);
    // Must be read before SlidingTween moves the coins, or they would slide back to their starting
    // point instead of their place in the layout. For the same reason this must not run again
    // while the coins are still sliding.
    finishingCoinsPos = CoinsTransform->AnchoredPosition();
    SlidingTween(STARTING_COINS_POS);
    startingSkinPos = SkinHolder->AnchoredPosition();
    // Besides hiding the glow, zero gives the skin's fill its unfinished colour.
    GlowAppearingTween(0);
    ButtonPoppingTween(0);
}

void UI_WinPanelAnimation::AnimatePanel() {
    const auto stars = static_cast<float>(starsCount);
    FadePanelIn();
    // The value counts stars, and the time grows with their number: three stars take three times
    // poppingTime. With none it goes from 0 to 0 and nothing lands.
    Tween(0, stars, {.time = stars * poppingTime, .delay = poppingDelay, .ease = Ease::InSine}, &Self::PoppingTween);
    RotateLabel(*CompletedLabel, rotatingDelay, true);
    Tween(STARTING_COINS_POS, finishingCoinsPos, {.time = slidingTime, .delay = slidingDelay, .ease = Ease::OutBack},
          &Self::SlidingTween);
    // When the next button is hidden because a skin is on offer, the buttons wait for ShowButton
    // at the end of the unveiling.
    if (NextButton->IsActiveSelf()) PopButtons(buttonPoppingDelay);
}

void UI_WinPanelAnimation::FadingTween(float alpha) {
    OfferPanelAnimation::FadingTween(alpha);
    for (const Ref<CanvasGroup>& group : overridingCanvasGroups) group->SetAlpha(alpha);
}

// The whole part of the value is the number of stars down, and the fraction belongs to the one
// falling. At 1.4 the first has landed, the second has alpha 0.4 and scale 1.6, and the third is
// still invisible at scale 2.
void UI_WinPanelAnimation::PoppingTween(float value) {
    const std::array sounds{star1Audio, star2Audio, star3Audio};
    for (std::size_t star = 0; star < Stars.size(); ++star) {
        const float landed = Clamp01(value - static_cast<float>(star));
        Stars[star]->SetAlpha(landed);
        Stars[star]->Object().SetLocalScale(Lerp(FALLING_STAR_SCALE, 1, landed));
        // A landed star stays at 1 on every later step, so starsLanded lets its sound and event
        // fire only once. It advances inside the loop, so a long frame that lands two stars at
        // once still plays both, in order.
        if (landed == 1 && star == starsLanded) {
            ++starsLanded;
            sounds.at(star)->Play();
            onStarLanded[star].Invoke();
        }
    }
}

// Swings a label in from -LABEL_SWING to upright, or out from upright to LABEL_SWING. The label
// and its angles live in shared fields, so only one swing may run at a time: a second call would
// redirect the first tween. That is why the next label starts from the completion of the outward
// swing.
void UI_WinPanelAnimation::RotateLabel(SceneObject& label, float delay, bool rotatesIn) {
    chosenLabel = label;
    startingRotation = rotatesIn ? -LABEL_SWING : 0;
    finishingRotation = rotatesIn ? 0 : LABEL_SWING;
    const TweenHandle swing = Tween(0, 1, LabelSwing(delay), &Self::RotatingTween);
    if (!rotatesIn) swing.OnComplete(&Self::RotateAnotherLabel);
}

void UI_WinPanelAnimation::RotatingTween(float value) {
    chosenLabel->SetLocalAngle(Lerp(startingRotation, finishingRotation, value));
    // Once RotateAnotherLabel has activated this label, it grows in time with the swing of the new
    // outfit's label.
    if (UnlockedLabel->IsActiveSelf()) UnlockedLabel->SetLocalScale(value);
}

void UI_WinPanelAnimation::RotateAnotherLabel() {
    // Scaled to zero before it is activated, or it could show at full size before the first step
    // of the tween.
    UnlockedLabel->SetLocalScale(0);
    UnlockedLabel->SetActive(true);
    RotateLabel(*NewOutfitLabel, 0, true);
}

void UI_WinPanelAnimation::AnimateSkinUnlock() {
    ClaimButton->SetActive(true);
    LoseItButton->Object().SetActive(true);
    NewOutfitLabel->SetActive(true);
    FadingTextTween(0);

    Tween(1, 0, {.time = elementsfadingTime, .delay = elementsfadingDelay, .ease = Ease::Linear},
          &Self::FadingElementsTween);
    // Only x goes to the middle: a holder resting at {120, -40} ends at {0, -40}.
    Tween(startingSkinPos, {0, startingSkinPos.y},
          {.time = skinCenteringTime, .delay = skinCenteringDelay, .ease = Ease::OutBack}, &Self::CenteringTween);
    RotateLabel(*CompletedLabel, rotatingDelay, false);
    Tween(0, 1, {.time = appearingTime, .delay = appearingDelay, .ease = Ease::Linear}, &Self::GlowAppearingTween);
    // Centring and scaling act on the same holder but set different properties, so they may
    // overlap.
    Tween(1, 0, {.time = scalingTime, .delay = scalingDelay, .ease = Ease::InSine}, &Self::ScalingTween)
        .OnComplete(&Self::NextScale);
}

void UI_WinPanelAnimation::FadingElementsTween(float alpha) {
    for (const Ref<CanvasGroup>& element : UnnecessaryElements) element->SetAlpha(alpha);
}

void UI_WinPanelAnimation::GlowAppearingTween(float value) {
    GlowTransform->Object().SetLocalScale(value);
    GlowTransform->SetAlpha(value);
    SkinFill->color = Lerp(FillColor, FinishedColor, value);
}

// Runs when the holder has shrunk to nothing, so the exchange of the filled silhouette for the
// real picture is not seen. The holder then grows back, and only after that do the buttons appear.
void UI_WinPanelAnimation::NextScale() {
    ActualSkinImage->Object().SetActive(true);
    SkinFill->Object().SetActive(false);
    onSkinRevealed.Invoke();
    Tween(0, 1, {.time = scalingTime, .ease = Ease::OutBack}, &Self::ScalingTween).OnComplete(&Self::ShowButton);
}

void UI_WinPanelAnimation::SetPositions(Vec2 start, Vec2 finish) {
    CharacterHolder->Object().MoveToLastSibling();
    RunningTween(start.x);
    // Equal points mean that the character just stands, with no step filled on the strip.
    if (start == finish) return;
    levelProgressList->FillNextStep(fillProgressTime, fillProgressDelay);
    // The same time and delay go to the strip, so that its filling and the character's run keep
    // pace.
    const TweenOptions run{.time = fillProgressTime, .delay = fillProgressDelay, .ease = Ease::Linear};
    Tween(start.x, finish.x, run, &Self::RunningTween).OnStart(&Self::StartRunningAnimation).OnComplete([this] {
        Start(StopRunningAnimation());
    });
}

void UI_WinPanelAnimation::StartRunningAnimation() {
    CharacterSkin->ResetSkinPose("run_idle");
}

Routine UI_WinPanelAnimation::StopRunningAnimation() {
    CharacterSkin->ResetSkinPose("run_stop");
    // Holds the stopping pose for BRAKING_TIME before the idle pose replaces it.
    co_await Seconds(BRAKING_TIME);
    CharacterSkin->ResetSkinPose("menu_idle");
}

}  // namespace game
