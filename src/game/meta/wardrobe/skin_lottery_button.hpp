#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/ui/ui.hpp"
#include "game/meta/cabinet_reward_panel.hpp"
#include "game/meta/skin_data.hpp"

namespace game {

class SkinsMenu;

/// Sells a random locked skin of one part, for coins or, when those are short, for a rewarded ad.
class SkinLotteryButton final : public Component {
public:
    static void Describe(Schema<SkinLotteryButton>& schema);

    void DrawNewSkin();
    /// Works out the pool, the price and the look anew. An empty pool hides the button.
    void RefreshLotteryButton();
    void ChangeSkinType(SkinPartType partType);
    bool CanDraw() const { return !skinsToBeUnlocked.empty() && thisButton->IsInteractable(); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override { Rays->Object().Rotate(rotationSpeed); }

    int PriceOfNextDraw() const;
    void ShowPrice();
    void SetLook(bool unlocked);
    void ShowPartType();
    Routine Win(SkinData* skin);

    Ref<UiButton> thisButton;
    Ref<SkinsMenu> SkinsMenuController;
    Template<UI_CabinetRewardPanelController> rewardPanelPrefab;
    Asset<SkinsLotteryPrices> skinsLotteryPrices;
    /// Optional: the coins of a draw paid.
    Ref<AudioSource> paySound;
    Ref<UiText> LotteryPriceText;
    Ref<UiText> DrawText;
    Ref<UiImage> LotteryPriceImage;
    Ref<UiImage> LotteryTypeImage;
    Ref<UiImage> Rays;
    Ref<UiImage> BackPanel;
    Sprite AdSprite;
    Sprite CoinSprite;
    Sprite BodyTypeSprite;
    Sprite HairTypeSprite;
    Sprite AccessoriesTypeSprite;
    Sprite FacialTypeSprite;
    Sprite BallTypeSprite;
    Sprite SpecialTypeSprite;
    Color RaysColorLocked;
    Color RaysColorUnlocked;
    Color BackColorLocked;
    Color BackColorUnlocked;
    Color IconColorLocked;
    Color IconColorUnlocked;
    /// Degrees per frame.
    float rotationSpeed = 1;

    SkinPartType currentPartType = SkinPartType::Body;
    std::vector<SkinData*> skinsToBeUnlocked;
    int currentPrice = 0;
    /// What the label offers: the ad when true, the price when false.
    bool notEnoughMoney = false;
};

}  // namespace game
