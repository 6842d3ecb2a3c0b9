#pragma once

#include "game/foundation/slide_in_panel.hpp"
#include "game/meta/cabinet_reward_panel.hpp"
#include "game/meta/character_skin.hpp"
#include "game/meta/wardrobe/skin_button.hpp"
#include "game/meta/wardrobe/skin_lottery_button.hpp"
#include "game/play/ball_sprite_adjuster.hpp"

namespace game {

/// Lets the player browse the skins part by part, try them on a figure, wear them and win new ones.
class SkinsMenu final : public SlideInPanel {
public:
    SkinsMenu() : SlideInPanel({-1, 0}) {}

    static void Describe(Schema<SkinsMenu>& schema);

    /// Lists the skins of that part, and undoes any preview.
    void ActivateButtonSetsForType(SkinPartType type);
    /// Presses that skin's button if `equip`, and otherwise only redraws it.
    void RefreshSelectedSkin(const SkinData& skin, bool equip);
    void ScrollViewToSkin(const SkinData& skin);
    /// Shows the lottery while this part has skins left to draw.
    void RefreshLotteryButton();

    // For its buttons.
    void SkinPreview(const SkinData& skin);
    void EquipSkin(SkinData& skin);
    void Select(SkinButton& button);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnClosing() override;

    std::vector<SkinData*> SkinsOnShow() const;
    SkinButton& TakeButton();
    SceneObject& HolderFor(SkinUnlockType type) const;
    SkinButton* ButtonOf(const SkinData& skin) const;
    std::span<const Ref<SkinButton>> ButtonsInUse() const { return std::span(skinButtons).first(buttonsPoolPosition); }
    void UndoPreview();
    void ShowCoins();
    void PointAtLottery();
    void AdClaimPressed();
    void ClaimSkin(SkinData& skin);
    void OnCoinsPressed();

    Template<UI_CabinetRewardPanelController> rewardPanelPrefab;
    /// Named here so that it loads with the menu; which of its two forms opens depends on the notch.
    Template<> IAPPanelPrefab;
    Template<SkinButton> skinButtonPrefab;
    Ref<UiRect> content;
    Ref<SceneObject> skinsButtonsHolder;
    Ref<SceneObject> achievementSkinsButtonsHolder;
    Ref<SceneObject> starsSkinsButtonsHolder;
    Ref<SceneObject> achievementLabel;
    Ref<SceneObject> starsLabel;
    Ref<SkinLotteryButton> lotteryButton;
    Ref<UiButton> adClaimButton;
    std::vector<Ref<SkinTypeButton>> skinTypeButtons;
    Ref<UiText> CoinsText;
    Ref<CharacterSkin> characterSkin;
    Ref<BallSpriteAdjuster> ballSkin;
    /// Optional: a skin is put on.
    Ref<AudioSource> equipSound;

    /// A pool: those before `buttonsPoolPosition` are in use.
    std::vector<Ref<SkinButton>> skinButtons;
    std::size_t buttonsPoolPosition = 0;
    std::map<SkinPartType, std::vector<SkinData*>> skinsPartDictionary;
    SkinPartType currentSkinType = SkinPartType::Body;
    Ref<SkinButton> previousSelected;
    /// Of the standard mode.
    int currentStars = 0;
};

}  // namespace game
