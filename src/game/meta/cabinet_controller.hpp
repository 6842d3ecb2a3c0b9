#pragma once

#include "game/meta/cabinet_info_panel.hpp"
#include "game/meta/cabinet_reward_panel.hpp"
#include "game/meta/cabinets.hpp"

namespace game {

/// Marks the first empty slot of the current cabinet, where a claimed trophy flies.
inline constexpr std::string_view CURRENT_TROPHY_TAG = "CurrentTrophy";

/// A place for one trophy in a cabinet.
class UI_TrophySlot final : public Component {
public:
    static void Describe(Schema<UI_TrophySlot>& schema);

    void SetColorFor(CabinetType type);
    void MarkAsNext() { SlotImage->Object().SetTag(std::string(CURRENT_TROPHY_TAG)); }
    void ShowTrophy(Sprite trophy);

private:
    Ref<UiImage> SlotImage;
    Color WoodenSlotColor;
    Color SteelSlotColor;
};

/// Shows one cabinet: its trophies, how full it is, and the skin that it gives.
class UI_CabinetController final : public Component {
public:
    static void Describe(Schema<UI_CabinetController>& schema);

    /// `cabinet` must outlive this widget.
    void Initialize(const CabinetData& cabinet);
    /// Redraws once the cabinet's record holds another trophy.
    void ClaimNewTrophy();

    void OnInfoPressed();
    void OnClaimPressed();

private:
    struct Look {
        Sprite front;
        Sprite back;
        Color progressBackground{0, 0, 0, 0};
        Color rewardHolder{0, 0, 0, 0};
    };

    Look LookOf(CabinetType type) const;
    void SetVisuals();
    void CreateSlots();
    void SetTrophies();
    void SetProgress();
    void SetInfoButtonState();

    Ref<UiImage> FrontImage;
    Ref<UiImage> BackImage;
    Ref<UiImage> RewardHolder;
    Ref<UiImage> RewardImage;
    Ref<UiImage> InfoButtonImage;
    Ref<SceneObject> ProgressRT;
    Ref<SceneObject> ClaimRT;
    Ref<SceneObject> TrophiesHolder;
    Ref<UiText> CabinetLabel;
    Ref<UiSlider> ProgressSlider;
    Ref<UiImage> FillImage;
    Ref<UiImage> ProgressBackground;
    Ref<UiText> ProgressText;

    Template<UI_TrophySlot> slotPrefab;
    Template<UI_CabinetInfoPanelController> infoPanelPrefab;
    Template<UI_CabinetRewardPanelController> rewardPanelPrefab;
    /// The slots are shared out evenly over this many rows.
    int shelvesCount = 1;

    Sprite FrontSpriteWooden;
    Sprite FrontSpriteSteel;
    Sprite FrontSpriteWhite;
    Sprite FrontSpriteRed;
    Sprite BackSpriteWooden;
    Sprite BackSpriteWhiteRedSteel;
    Sprite disabledInfoButton;
    Sprite enabledInfoButton;
    Sprite CompleteProgressFill;

    Color ProgressBackgroundColorWhite;
    Color ProgressBackgroundColorRed;
    Color ProgressBackgroundColorSteel;
    Color ProgressBackgroundColorWood;
    Color BasicProgressFillColor;
    Color CompleteProgressFillColor;
    Color RewardClaimedTextColor;
    Color SteelHolderColor;
    Color RedHolderColor;
    Color WoodHolderColor;

    const CabinetData* cabinetData = nullptr;
    SkinData* skinToUnlock = nullptr;
    /// The number of filled slots.
    int currentTrophyId = 0;
};

}  // namespace game
