#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/ui/ui.hpp"
#include "game/prelude.hpp"

namespace game {

class CharacterSkin;
class UI_LevelProgress;
class UI_WinPanelAnimation;
struct SkinData;

/// Closes a won level: its stars and coins, and in the standard mode how near the next star skin is.
class UI_WinPanel final : public Component {
public:
    static void Describe(Schema<UI_WinPanel>& schema);

    void Initialize(int absoluteLevelId, int oldStars, int starsGained, int coins);
    /// Builds the strip of the run of levels that this one belongs to.
    void InitializeLevelProgress(int absoluteLevelId);

    void NextButtonPressed();
    void ClaimSkinPressed();
    void OnDiscountPanelClosedOnNextLevel();

    /// Null when none is on offer.
    SkinData* SkinToUnlock = nullptr;

private:
    void OnFirstFrame() override;

    Routine LockNextButton();
    void ShowSkinProgress();
    void ShowCharacter(int stars);
    Routine FillPercentage(float from, float to);
    void ShowPercentage(float fraction);
    /// The reward of the claim's ad.
    void UnlockSkin();
    void GrantSkin();
    void TagSkinAsSkipped();

    Ref<UI_WinPanelAnimation> animationPanel;
    Ref<UI_LevelProgress> levelProgress;
    Ref<UiText> skinPercentText;
    Ref<UiImage> skinPercentImage;
    Ref<UiText> coinsAmount;
    Ref<UiButton> NextButton;
    Ref<UiButton> LooseItButton;
    Ref<UiImage> HolderImage;
    Ref<UiImage> FillImage;
    Ref<UiImage> ActualImage;
    Ref<SceneObject> skinPanel;
    Ref<SceneObject> progressPanel;
    Ref<SceneObject> specialRenderer;
    Ref<game::CharacterSkin> CharacterSkin;
    Ref<SceneObject> adNormalText;
    Ref<SceneObject> adCameraImage;
    Ref<SceneObject> adNoCameraText;
    float animationTime = 1;
    Ref<AudioSource> winSound;
    bool canMove = true;
};

/// A few words of praise that suit the stars.
class UI_WinDescription final : public Component {
public:
    static void Describe(Schema<UI_WinDescription>& schema);

    void SetWinDescription(int stars);

private:
    Ref<UiText> descriptionText;
};

}  // namespace game
