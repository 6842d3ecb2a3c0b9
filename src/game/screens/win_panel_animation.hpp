#pragma once

#include "engine/audio/audio_source.hpp"
#include "game/screens/offer_panel_animation.hpp"

namespace game {

class CharacterSkin;
class UI_LevelProgress;

/// The win panel's entry, the unveiling of a skin, and the character's run along the level strip.
class UI_WinPanelAnimation final : public OfferPanelAnimation {
public:
    static void Describe(Schema<UI_WinPanelAnimation>& schema);

    void SetValuesAndAnimate(int stars);
    void SetStartingAnimationValues();
    void AnimatePanel();
    /// Ends with the buttons that claim the skin or let it go.
    void AnimateSkinUnlock();
    /// Stands the character at `start`, and runs it to `finish` if that is elsewhere. Its height does not change.
    void SetPositions(Vec2 start, Vec2 finish);

    int starsCount = 0;

private:
    void OnCreated() override;

    void FadingTween(float alpha) override;
    void PoppingTween(float value);
    void SlidingTween(Vec2 position) { CoinsTransform->SetAnchoredPosition(position); }
    void ButtonPoppingTween(float scale) override { ButtonsContainer->SetLocalScale(scale); }

    void RotateLabel(SceneObject& label, float delay, bool rotatesIn);
    void RotatingTween(float value);
    void RotateAnotherLabel();
    void FadingElementsTween(float alpha);
    void CenteringTween(Vec2 position) { SkinHolder->SetAnchoredPosition(position); }
    void GlowAppearingTween(float value);
    void ScalingTween(float scale) { SkinHolder->Object().SetLocalScale(scale); }
    void NextScale();
    void ShowButton() { PopButtons(0); }

    void RunningTween(float x) { CharacterHolder->SetAnchoredX(x); }
    void StartRunningAnimation();
    Routine StopRunningAnimation();

    std::vector<Ref<UiImage>> Stars;
    float poppingTime = 0;
    float poppingDelay = 0;
    Ref<AudioSource> star1Audio;
    Ref<AudioSource> star2Audio;
    Ref<AudioSource> star3Audio;
    /// One for each star, for the sparks as it lands.
    std::vector<WiredEvent<>> onStarLanded;
    Ref<SceneObject> CompletedLabel;
    Ref<SceneObject> NewOutfitLabel;
    Ref<SceneObject> UnlockedLabel;
    Ref<UiRect> CoinsTransform;
    float slidingTime = 0;
    float slidingDelay = 0;
    std::vector<Ref<CanvasGroup>> UnnecessaryElements;
    float elementsfadingTime = 0;
    float elementsfadingDelay = 0;
    Ref<UiRect> SkinHolder;
    float skinCenteringTime = 0;
    float skinCenteringDelay = 0;
    Ref<CanvasGroup> GlowTransform;
    float appearingTime = 0;
    float appearingDelay = 0;
    Ref<UiImage> SkinFill;
    Color FillColor;
    Color FinishedColor;
    Ref<UiImage> ActualSkinImage;
    float scalingTime = 0;
    float scalingDelay = 0;
    WiredEvent<> onSkinRevealed;
    Ref<SceneObject> ClaimButton;
    Ref<SceneObject> ButtonsContainer;
    Ref<UiRect> CharacterHolder;
    Ref<game::CharacterSkin> CharacterSkin;
    Ref<UI_LevelProgress> levelProgressList;
    float fillProgressTime = 0;
    float fillProgressDelay = 0;

    std::vector<Ref<CanvasGroup>> overridingCanvasGroups;
    std::size_t starsLanded = 0;
    Ref<SceneObject> chosenLabel;
    float startingRotation = 0;
    float finishingRotation = 0;
    Vec2 finishingCoinsPos{};
    Vec2 startingSkinPos{};
};

}  // namespace game
