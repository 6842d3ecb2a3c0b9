/*
 * Fills a pooled list of skin buttons for one body part at a time and keeps the figure, the ball,
 * the lottery button and the ad claim button in step with what is pressed. A tab calls
 * ActivateButtonSetsForType, which filters and sorts that part's skins, hands each one a pooled
 * button and clears any preview. Presses come back from the buttons through SkinPreview, EquipSkin
 * and Select. The last button selected is remembered in previousSelected, and AdClaimPressed
 * relies on it to know which star skin the ad is for.
 */
#include "game/meta/wardrobe/skins_menu.hpp"

#include "game/commerce/ads_controller.hpp"
#include "game/commerce/store/iap_panel.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/game_progress.hpp"
#include "game/play/tutorial_grey_out.hpp"

namespace game {
namespace {

/// How far below the top of the list a skin is brought.
constexpr float SCROLL_MARGIN = 150;
constexpr TweenOptions SCROLL{.time = 0.8F, .ease = Ease::InSine};

}  // namespace

void SkinsMenu::Describe(Schema<SkinsMenu>& schema) {
    schema.Extends<SlideInPanel>()
        .Field("rewardPanelPrefab", &SkinsMenu::rewardPanelPrefab)
        .Field("IAPPanelPrefab", &SkinsMenu::IAPPanelPrefab)
        .Field("skinButtonPrefab", &SkinsMenu::skinButtonPrefab)
        .Field("content", &SkinsMenu::content)
        .Field("skinsButtonsHolder", &SkinsMenu::skinsButtonsHolder)
        .Field("achievementSkinsButtonsHolder", &SkinsMenu::achievementSkinsButtonsHolder)
        .Field("starsSkinsButtonsHolder", &SkinsMenu::starsSkinsButtonsHolder)
        .Field("achievementLabel", &SkinsMenu::achievementLabel)
        .Field("starsLabel", &SkinsMenu::starsLabel)
        .Field("lotteryButton", &SkinsMenu::lotteryButton)
        .Field("adClaimButton", &SkinsMenu::adClaimButton)
        .Field("skinTypeButtons", &SkinsMenu::skinTypeButtons)
        .Field("CoinsText", &SkinsMenu::CoinsText)
        .Field("characterSkin", &SkinsMenu::characterSkin)
        .Field("ballSkin", &SkinsMenu::ballSkin)
        .Field("equipSound", &SkinsMenu::equipSound)
        .Operation("AdClaimPressed", &SkinsMenu::AdClaimPressed)
        .Operation("OnCoinsPressed", &SkinsMenu::OnCoinsPressed)
        .Require([](const SkinsMenu& menu) { return !menu.skinTypeButtons.empty(); }, "it needs at least one tab");
}

void SkinsMenu::OnCreated() {
    // Stars and skin lists are read once here, so every tab opened later filters against the same
    // star count.
    currentStars = GameProgress::instance()->GetProgress(GameMode::Standard)->GetStarsInMode();
    skinsPartDictionary = SkinsManager::instance()->GetSkinsSplitedByType();
}

void SkinsMenu::OnEnabled() {
    PlayerCurrency::OnMoneyValueChanged.Register(this, &SkinsMenu::ShowCoins);
    GameActions::OnInputEnableChanged.Rise(false);
}

// Unregistering comes before the early return, so it also happens while the scene unloads; the
// input and button events after it are left out then.
void SkinsMenu::OnDisabled() {
    PlayerCurrency::OnMoneyValueChanged.Unregister(this, &SkinsMenu::ShowCoins);
    if (IsSceneUnloading()) return;
    const auto* room = FindInScene<GameController>();
    // Input comes back at once in a scene without a GameController. In a game room it stays off
    // when actions are barred or no bullets are left, since turning it on would let the player act
    // in a round that is over.
    if (!room || (room->ActionsAllowed() && room->BulletsLeft() > 0)) GameActions::OnInputEnableChanged.Rise(true);
    GameActions::OnSkinsButtonInGameRoomPressed.Raise();
}

void SkinsMenu::OnFirstFrame() {
    ShowCoins();
    // front() is valid because the Require in Describe demands at least one tab. The list is
    // filled before the base class does its own first-frame work.
    ActivateButtonSetsForType(skinTypeButtons.front()->Type());
    SlideInPanel::OnFirstFrame();
    if (!UserPreferences::Data().tutorialFinished) PointAtLottery();
}

void SkinsMenu::PointAtLottery() {
    auto* greyOut = FindInScene<TutorialGreyOut>();
    if (!greyOut) return;
    // Only a lottery button that can be pressed is singled out; otherwise the grey-out is
    // reverted, so the player isn't pointed at something that can't be used.
    if (lotteryButton->CanDraw()) {
        greyOut->GreyoutExceptObjects({lotteryButton->Object()});
    } else {
        greyOut->RevertOrderInLayer();
    }
}

// A skin that was only tried on must not stay on the figure, so the worn set is put back before
// the menu goes.
void SkinsMenu::OnClosing() {
    UndoPreview();
    if (auto* greyOut = FindInScene<TutorialGreyOut>()) greyOut->RevertOrderInLayer();
}

void SkinsMenu::ShowCoins() {
    CoinsText->SetText(std::to_string(PlayerCurrency::Money()));
}

void SkinsMenu::OnCoinsPressed() {
    AudioController::instance()->PlayButtonSound();
    UI_IAPPanel::CrateIAPPanel();
}

void SkinsMenu::ActivateButtonSetsForType(SkinPartType type) {
    currentSkinType = type;
    // A new tab starts with no claim on offer; Select shows this button again when a locked star
    // skin is pressed.
    adClaimButton->Object().SetActive(false);
    RefreshLotteryButton();
    lotteryButton->ChangeSkinType(type);
    content->SetAnchoredPosition({});
    for (const Ref<SkinTypeButton>& tab : skinTypeButtons) tab->SetActiveState(tab->Type() == type);

    // The whole pool is hidden, not just the part about to be reused. Going from a tab of 12 skins
    // to one of 5 reuses the first five buttons and leaves the other seven hidden.
    for (const Ref<SkinButton>& button : skinButtons) button->Object().SetActive(false);
    buttonsPoolPosition = 0;
    // This must be cleared along with the pool position, because the button it refers to may be
    // about to show another skin.
    previousSelected = nullptr;
    const std::vector<SkinData*> skins = SkinsOnShow();
    for (SkinData* skin : skins) {
        SkinButton& button = TakeButton();
        button.Object().SetName("Skin Button " + skin->name);
        // A pooled button may have sat in another section for the previous tab, so its parent is
        // set on each use.
        button.Object().SetParent(&HolderFor(skin->unlockType), Keep::LocalPose);
        button.Initialize(*this, *skin);
        if (SkinsManager::instance()->IsEquipped(*skin)) previousSelected = button;
    }

    // Counts the filtered list, so the stars heading also disappears when every star skin of the
    // part is still out of reach.
    const auto lists = [&](SkinUnlockType kind) { return std::ranges::count(skins, kind, &SkinData::unlockType) > 0; };
    achievementLabel->SetActive(lists(SkinUnlockType::ACHIEVEMENT));
    starsLabel->SetActive(lists(SkinUnlockType::STARS));
    UndoPreview();
}

std::vector<SkinData*> SkinsMenu::SkinsOnShow() const {
    const auto found = skinsPartDictionary.find(currentSkinType);
    if (found == skinsPartDictionary.end()) return {};
    // This is a copy, so erasing and sorting leave the dictionary's own list whole for the next
    // visit to the tab.
    std::vector<SkinData*> skins = found->second;
    std::erase_if(skins, [this](const SkinData* skin) {
        // Star skins that need more stars than the player has are left out altogether. With 40
        // stars, a skin asking for 40 is listed and one asking for 41 is not.
        return skin->unlockType == SkinUnlockType::STARS && skin->starsToUnlock > currentStars;
    });
    // The sort is stable, so skins of equal price keep the order they have in the dictionary.
    std::ranges::stable_sort(skins, {}, &SkinData::price);
    return skins;
}

SkinButton& SkinsMenu::TakeButton() {
    // The pool grows only when all its buttons are taken. The parent given here is provisional, as
    // the caller moves the button to the holder for its unlock type.
    if (buttonsPoolPosition == skinButtons.size()) {
        skinButtons.emplace_back(skinButtonPrefab.Instantiate({.parent = skinsButtonsHolder.Get()}));
    }
    SkinButton& button = *skinButtons[buttonsPoolPosition++];
    button.Object().SetActive(true);
    return button;
}

SceneObject& SkinsMenu::HolderFor(SkinUnlockType type) const {
    if (type == SkinUnlockType::ACHIEVEMENT) return *achievementSkinsButtonsHolder;
    return type == SkinUnlockType::STARS ? *starsSkinsButtonsHolder : *skinsButtonsHolder;
}

// Searches only the buttons in use, since those beyond them may still refer to skins of an earlier
// tab. Null means the skin isn't listed now, and callers then do nothing.
SkinButton* SkinsMenu::ButtonOf(const SkinData& skin) const {
    for (const Ref<SkinButton>& button : ButtonsInUse()) {
        if (&button->Skin() == &skin) return button.Get();
    }
    return nullptr;
}

void SkinsMenu::RefreshLotteryButton() {
    // Only skins of the DEFUALT unlock type count here, so a locked achievement or star skin
    // doesn't keep the lottery on show.
    lotteryButton->Object().SetActive(
        !SkinsManager::instance()->AreAllSkinsUnlockedByType(currentSkinType, SkinUnlockType::DEFUALT));
}

void SkinsMenu::RefreshSelectedSkin(const SkinData& skin, bool equip) {
    if (SkinButton* button = ButtonOf(skin)) equip ? button->ButtonPressed() : button->RefreshImages();
}

void SkinsMenu::ScrollViewToSkin(const SkinData& skin) {
    const SkinButton* button = ButtonOf(skin);
    if (!button) return;
    // Local y is negative below the content's origin, so the sign is turned to give a positive
    // depth.
    const float depth = -content->Object().WorldPose().Unapply(button->Object().Position()).y;
    const float travel = std::max(content->Height() - content->ParentRect()->Height(), 0.0F);
    // The clamp keeps the list from scrolling past either end. With content 2000 high in a parent
    // of 800, travel is 1200: a depth of 900 scrolls to 750, a depth of 100 to 0 and a depth of
    // 1900 to 1200. Content shorter than its parent has a travel of 0 and stays at the top.
    Tween(content->AnchoredPosition().y, std::clamp(depth - SCROLL_MARGIN, 0.0F, travel), SCROLL,
          [this](float y) { content->SetAnchoredY(y); });
}

void SkinsMenu::SkinPreview(const SkinData& skin) {
    characterSkin->EquipSkin(skin);
    if (skin.type == SkinPartType::Ball) ballSkin->SetBallSkin(skin);
}

void SkinsMenu::UndoPreview() {
    characterSkin->EquipCurrentSkinSet();
    ballSkin->SetCurrentBallSkin();
}

void SkinsMenu::EquipSkin(SkinData& skin) {
    // Asked before the manager equips the skin, because afterwards it would count as worn and the
    // sound would never play.
    if (equipSound && !SkinsManager::instance()->IsEquipped(skin)) equipSound->Play();
    SkinPreview(skin);
    SkinsManager::instance()->EquipSkin(skin);
    // Every listed button is redrawn, as the skin just taken off has to lose its mark too.
    for (const Ref<SkinButton>& button : ButtonsInUse()) button->RefreshImages();
}

void SkinsMenu::Select(SkinButton& button) {
    // Deselecting comes first, so pressing the same button twice leaves it selected.
    if (previousSelected) previousSelected->SetSelected(false);
    previousSelected = button;
    button.SetSelected(true);

    // A locked star skin puts the ad claim in the lottery's place; any other choice hides the
    // claim and lets the lottery return if the part still has skins to draw.
    const bool claimable = !button.Skin().isUnlocked && button.Skin().unlockType == SkinUnlockType::STARS;
    adClaimButton->Object().SetActive(claimable);
    if (!claimable) return RefreshLotteryButton();
    lotteryButton->Object().SetActive(false);
    adClaimButton->SetInteractable(AdsController::instance()->RewardedAdLoaded());
}

void SkinsMenu::AdClaimPressed() {
    // The skin is bound when the button is pressed, so the reward goes to it even if another skin
    // or tab is chosen before the ad ends. previousSelected is set whenever this button shows,
    // because Select sets both.
    AdsController::instance()->ShowRewardedAd(this, [this, &skin = previousSelected->Skin()] { ClaimSkin(skin); });
    adClaimButton->Object().SetActive(false);
    RefreshLotteryButton();
}

// Unlocking comes first so that the redraw and the lottery work from the new state. If the player
// has changed tabs meanwhile, the redraw finds no button and does nothing, but the skin is still
// unlocked.
void SkinsMenu::ClaimSkin(SkinData& skin) {
    SkinsManager::instance()->UnlockSkin(skin, true);
    rewardPanelPrefab.Instantiate().InitializeAsLotteryReward(skin);
    RefreshSelectedSkin(skin, false);
    // An owned star skin raises the price of a draw.
    lotteryButton->RefreshLotteryButton();
    UndoPreview();
}

}  // namespace game
