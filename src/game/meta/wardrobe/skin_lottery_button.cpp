/*
 * Sells a random skin of the current part for coins, or for a rewarded ad when the coins are
 * short. RefreshLotteryButton gathers the skins still to be won, then sets the price, the look and
 * the icon; it runs on enabling, on a change of coins and on a change of part. DrawNewSkin relies
 * on what the last refresh left behind: the list, the price and whether the coins were short. Win
 * then unlocks the skin and shows the reward.
 */
#include "game/meta/wardrobe/skin_lottery_button.hpp"

#include "game/commerce/ads_controller.hpp"
#include "game/commerce/analytics_controller.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/extensions.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/meta/wardrobe/skins_menu.hpp"

namespace game {

void SkinLotteryButton::Describe(Schema<SkinLotteryButton>& schema) {
    using Self = SkinLotteryButton;
    // The prices are required because PriceOfNextDraw dereferences them unchecked. The sound may
    // be left out, as DrawNewSkin tests it before playing.
    schema.Field("thisButton", &Self::thisButton)
        .Field("SkinsMenuController", &Self::SkinsMenuController)
        .Field("rewardPanelPrefab", &Self::rewardPanelPrefab)
        .Field("skinsLotteryPrices", &Self::skinsLotteryPrices)
        .Field("paySound", &Self::paySound)
        .Field("LotteryPriceText", &Self::LotteryPriceText)
        .Field("DrawText", &Self::DrawText)
        .Field("LotteryPriceImage", &Self::LotteryPriceImage)
        .Field("LotteryTypeImage", &Self::LotteryTypeImage)
        .Field("Rays", &Self::Rays)
        .Field("BackPanel", &Self::BackPanel)
        .Field("AdSprite", &Self::AdSprite)
        .Field("CoinSprite", &Self::CoinSprite)
        .Field("BodyTypeSprite", &Self::BodyTypeSprite)
        .Field("HairTypeSprite", &Self::HairTypeSprite)
        .Field("AccessoriesTypeSprite", &Self::AccessoriesTypeSprite)
        .Field("FacialTypeSprite", &Self::FacialTypeSprite)
        .Field("BallTypeSprite", &Self::BallTypeSprite)
        .Field("SpecialTypeSprite", &Self::SpecialTypeSprite)
        .Field("RaysColorLocked", &Self::RaysColorLocked)
        .Field("RaysColorUnlocked", &Self::RaysColorUnlocked)
        .Field("BackColorLocked", &Self::BackColorLocked)
        .Field("BackColorUnlocked", &Self::BackColorUnlocked)
        .Field("IconColorLocked", &Self::IconColorLocked)
        .Field("IconColorUnlocked", &Self::IconColorUnlocked)
        .Field("rotationSpeed", &Self::rotationSpeed)
        .Operation("DrawNewSkin", &Self::DrawNewSkin)
        .Require([](const Self& button) { return button.skinsLotteryPrices != nullptr; }, "it needs prices");
}

void SkinLotteryButton::OnEnabled() {
    PlayerCurrency::OnMoneyValueChanged.Register(this, &SkinLotteryButton::RefreshLotteryButton);
    // The coins may have changed while it was hidden and deaf to them.
    RefreshLotteryButton();
}

void SkinLotteryButton::OnDisabled() {
    // Pairs with the registration in OnEnabled, so that a hidden button gets no calls and enabling
    // it again does not register it twice.
    PlayerCurrency::OnMoneyValueChanged.Unregister(this, &SkinLotteryButton::RefreshLotteryButton);
}

void SkinLotteryButton::ChangeSkinType(SkinPartType partType) {
    currentPartType = partType;
    RefreshLotteryButton();
}

void SkinLotteryButton::RefreshLotteryButton() {
    // Works on a copy, so erasing leaves the manager's own catalogue whole.
    skinsToBeUnlocked = SkinsManager::instance()->skins;
    std::erase_if(skinsToBeUnlocked, [this](const SkinData* skin) {
        return skin->isUnlocked || skin->unlockType != SkinUnlockType::DEFUALT || skin->type != currentPartType;
    });
    // With nothing left to win the button hides, and the price and look keep their old values.
    // This method can hide the object but does not show it again.
    if (skinsToBeUnlocked.empty()) return Object().SetActive(false);

    // The order matters: ShowPrice compares the coins with currentPrice, which must be that of the
    // current part by then.
    currentPrice = PriceOfNextDraw();
    ShowPrice();
    ShowPartType();
}

int SkinLotteryButton::PriceOfNextDraw() const {
    const std::vector<int>& lotteryPrices = skinsLotteryPrices->GetPricesForType(currentPartType);
    // Counts more than the lottery's own winnings: an owned skin of any unlock type raises the
    // price unless it is an achievement reward.
    const auto owned = std::ranges::count_if(SkinsManager::instance()->skins, [this](const SkinData* skin) {
        return skin->type == currentPartType && skin->isUnlocked && !skin->isAchievementReward();
    });
    // The last price holds once the list runs out: with 100, 200 and 300, owning none costs 100,
    // owning two costs 300, and so does owning seven. Each part needs at least one price, as an
    // empty list gives the index -1 and `at` throws.
    return lotteryPrices.at(std::min(owned, std::ssize(lotteryPrices) - 1));
}

void SkinLotteryButton::ShowPrice() {
    // Kept in a field because DrawNewSkin must act on the same answer that the label shows.
    notEnoughMoney = !PlayerCurrency::HaveMoney(currentPrice);
    // Short coins still leave the button open while an ad is loaded. With neither, it turns to the
    // locked colours and takes no press, though it still shows the ad's icon and text.
    SetLook(!notEnoughMoney || AdsController::instance()->RewardedAdLoaded());
    LotteryPriceImage->sprite = notEnoughMoney ? AdSprite : CoinSprite;
    LotteryPriceText->SetText(notEnoughMoney ? LanguageController::GetString("Achievements_Ad")
                                             : std::to_string(currentPrice));
}

// Here `unlocked` means that a draw can be made now; it says nothing about owning a skin.
void SkinLotteryButton::SetLook(bool unlocked) {
    thisButton->SetInteractable(unlocked);
    Rays->color = unlocked ? RaysColorUnlocked : RaysColorLocked;
    BackPanel->color = unlocked ? BackColorUnlocked : BackColorLocked;
    LotteryPriceText->color = unlocked ? BackColorUnlocked : RaysColorLocked;
    LotteryTypeImage->color = unlocked ? IconColorUnlocked : IconColorLocked;
    LotteryPriceImage->color = unlocked ? Color::White() : RaysColorLocked;
    DrawText->color = unlocked ? Color::White() : IconColorLocked;
}

void SkinLotteryButton::ShowPartType() {
    Sprite& icon = LotteryTypeImage->sprite;
    switch (currentPartType) {
        case SkinPartType::Body: icon = BodyTypeSprite; break;
        case SkinPartType::Accessories: icon = AccessoriesTypeSprite; break;
        case SkinPartType::Hair: icon = HairTypeSprite; break;
        case SkinPartType::Facial: icon = FacialTypeSprite; break;
        case SkinPartType::Ball: icon = BallTypeSprite; break;
        case SkinPartType::Special: icon = SpecialTypeSprite; break;
        // A part without a case keeps the icon of the one before.
        default: break;
    }
}

void SkinLotteryButton::DrawNewSkin() {
    AudioController::instance()->PlayButtonSound();
    // Picked before paying and held apart from the list, since a change of coins can refresh the
    // button and rebuild the list in the middle of this method.
    SkinData* randomSkin = ListExtension::GetRandom(skinsToBeUnlocked);
    if (!randomSkin) return;

    // The menu runs the sequence: winning a part's last skin hides this button, which would stop a routine of its own.
    const auto win = [this, randomSkin] { SkinsMenuController->Start(Win(randomSkin)); };
    // A press does what the label says: coins are taken only under a price.
    if (!notEnoughMoney && PlayerCurrency::ConsumeMoney(currentPrice)) {
        if (paySound) paySound->Play();
        win();
    } else if (notEnoughMoney && AdsController::instance()->RewardedAdLoaded()) {
        // The win is handed over to the ad controller here, whereas the coin branch starts it
        // directly.
        AdsController::instance()->ShowRewardedAd(this, win);
    } else {
        // Reached when the coins could not be taken or the ad is no longer loaded. Nothing is won
        // or logged, and the refresh brings the label back in line.
        return RefreshLotteryButton();
    }
    AnalyticsController::OnDrawSkinWithCoins(randomSkin->id);
}

Routine SkinLotteryButton::Win(SkinData* skin) {
    // Unlocked and saved before anything is shown, so the win does not depend on the panel being
    // closed. The menu's buttons are activated after that, when the skin already counts as owned.
    SkinsManager::instance()->UnlockSkin(*skin, true);
    SkinsMenuController->ActivateButtonSetsForType(skin->type);
    const Ref<UI_CabinetRewardPanelController> popUp = rewardPanelPrefab.Instantiate();
    popUp->InitializeAsLotteryReward(*skin);
    // Waits until the reference to the panel turns false, which happens once the panel is gone;
    // the scroll to the new skin would otherwise take place behind it.
    co_await While([&] { return static_cast<bool>(popUp); });
    SkinsMenuController->ScrollViewToSkin(*skin);
}

}  // namespace game
