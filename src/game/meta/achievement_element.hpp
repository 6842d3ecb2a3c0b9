#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/ui/ui.hpp"
#include "game/meta/achievements_library.hpp"

namespace game {

/// Takes a claimed entry off the list while its trophy flies to the cabinet.
class UI_AchievmentElementAnimation final : public Component {
public:
    static void Describe(Schema<UI_AchievmentElementAnimation>& schema);

    /// Destroys the entry, trophy and all, once the gap has closed: let that end last.
    void SlideOffPanel();
    void SendTrophyOff(float time, float delay);
    void SendTrophyToCabinet() { SendTrophyOff(FlyingTime, FlyingDelay); }
    float GetMaxAnimationTime() const;

private:
    void OnCreated() override { scaler = Object().FindInParents<CanvasScaler>(); }
    void OnFirstFrame() override { elementHeight = PanelRT->Height(); }

    float SlidingDelay = 0;
    float SlidingTime = 0;
    float ScalingDelay = 0;
    float ScalingTime = 0;
    float FlyingDelay = 0;
    float FlyingTime = 0;
    Ref<UiRect> PanelRT;
    Ref<UiRect> ScalableContentRT;
    Ref<SceneObject> TrophyRT;

    float elementHeight = 0;
    Ref<CanvasScaler> scaler;
};

/// One achievement in a list, with its progress and its reward.
class UI_AchievementElementController final : public Component {
public:
    static void Describe(Schema<UI_AchievementElementController>& schema);

    void Initialize(const AchievementDefinition& definition);
    void SetProgress();
    void OnRewardClaim();

    /// These two leave alone an entry that shows no claim button.
    void EnableClaimButton();
    void DisableClaimButton(bool grayOut);

private:
    void SetVisuals();
    bool ShowsClaimButton() const { return ClaimButton && ClaimButton->Object().IsActive(); }

    Ref<UI_AchievmentElementAnimation> panelAnimation;
    Ref<UiImage> TrophyImage;
    Ref<UiText> AchievementName;
    Ref<UiText> AchievementDescription;
    Ref<UiSlider> ProgressSlider;
    Ref<UiText> ProgressText;
    Ref<UiText> CoinsAmount;
    Ref<UiButton> ClaimButton;
    Ref<AudioSource> TrophyClaimSound;

    const AchievementDefinition* achievementDefinition = nullptr;
};

}  // namespace game
