/*
 * Presents a skin won by completing a cabinet or in the lottery, and lets the player put it on or
 * just close the panel. Both entry points meet in `Present`, which keeps the skin for the button
 * and starts the opening tweens; both buttons end in `Close`, which fades the panel out and
 * destroys it. While the tutorial runs, the buttons must also lift the grey-out.
 */
#include "game/meta/cabinet_reward_panel.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/cabinets.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/meta/wardrobe/skins_menu.hpp"
#include "game/play/tutorial_grey_out.hpp"

namespace game {
namespace {

using Self = UI_CabinetRewardPanelController;

constexpr float BACKGROUND_ALPHA = 0.9F;
// `OutBack` overshoots, so the content grows slightly beyond full size before it settles at 1.
constexpr TweenOptions POP_IN{.time = 0.4F, .ease = Ease::OutBack};
constexpr TweenOptions QUICKLY{.time = 0.2F};

/// Null once the skins tutorial is over, and in a scene that has no grey-out.
TutorialGreyOut* TutorialInProgress() {
    return UserPreferences::Data().tutorialFinished ? nullptr : FindInScene<TutorialGreyOut>();
}

}  // namespace

void UI_CabinetRewardPanelController::Describe(Schema<Self>& schema) {
    schema.Field("skinPreviewImage", &Self::skinPreviewImage)
        .Field("cabinetCompletedText", &Self::cabinetCompletedText)
        .Field("backgroundColorImage", &Self::backgroundColorImage)
        .Field("skinName", &Self::skinName)
        .Field("mainContent", &Self::mainContent)
        .Field("claimButton", &Self::claimButton)
        .Operation("OnPutOnSkinButtonPressed", &Self::OnPutOnSkinButtonPressed)
        .Operation("OnCloseButtonPressed", &Self::OnCloseButtonPressed);
}

void UI_CabinetRewardPanelController::InitializePanel(const CabinetData& cabinetData) {
    cabinetCompletedText->SetText(fmt::format("{} {}", LanguageController::GetString(cabinetData.cabinetName),
                                              LanguageController::GetStringWithSpaces(cabinetCompletedSuffixSection)));
    Present(SkinsManager::instance()->GetSkinData(cabinetData.rewardSkinId),
            LanguageController::GetStringWithSpaces(cabinetData.rewardNameSection));
}

// Passes an empty name, and is the one entry point that starts the tutorial.
void UI_CabinetRewardPanelController::InitializeAsLotteryReward(SkinData& skin) {
    Present(&skin, "");
    if (!UserPreferences::Data().tutorialFinished) TutorialRun();
}

// `skin` may be null: the picture then stays as it was, and the put-on button equips nothing but
// still closes the panel.
void UI_CabinetRewardPanelController::Present(SkinData* skin, std::string name) {
    skinData = skin;
    if (skin) skinPreviewImage->sprite = skin->unlockedPreviewImage;
    skinName->SetText(std::move(name));
    // Both values start at zero before the tweens take over, so the panel can't flash up at full
    // size.
    ResetAnimationState();
    Tween(0, 1, POP_IN, &Self::SetContentScale);
    Tween(0, BACKGROUND_ALPHA, QUICKLY, &Self::SetBackgroundAlpha);
}

void UI_CabinetRewardPanelController::ResetAnimationState() {
    SetContentScale(0);
    SetBackgroundAlpha(0);
}

void UI_CabinetRewardPanelController::TutorialRun() {
    if (auto* greyOut = FindInScene<TutorialGreyOut>()) greyOut->GreyoutExceptObjects({claimButton->Object()});
}

void UI_CabinetRewardPanelController::OnPutOnSkinButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    if (skinData) SkinsManager::instance()->EquipSkin(*skinData);
    if (auto* menu = FindInScene<SkinsMenu>(); menu && skinData) menu->RefreshSelectedSkin(*skinData, true);
    if (TutorialGreyOut* greyOut = TutorialInProgress()) {
        greyOut->RevertOrderInLayer();
        // Set after `TutorialInProgress`, which returns null once this is true, and before the
        // lottery button is refreshed, so that the refresh finds the tutorial finished.
        UserPreferences::Data().tutorialFinished = true;
        if (auto* lottery = FindInScene<SkinLotteryButton>()) lottery->RefreshLotteryButton();
    }
    // Saving comes after the flag has changed, so that the finished tutorial is in the file.
    UserPreferences::Save();
    Close();
}

// Leaves `tutorialFinished` as it is, so closing without putting the skin on lets the next lottery
// reward run the tutorial again.
void UI_CabinetRewardPanelController::OnCloseButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    // The grey would stay behind with nothing left to press.
    if (TutorialGreyOut* greyOut = TutorialInProgress()) greyOut->RevertOrderInLayer();
    Close();
}

void UI_CabinetRewardPanelController::Close() {
    BackManager::instance()->UnregisterObject(*this);
    // The panel lives on for the 0.2 seconds of the fade; without this, a second press could run a
    // button's action again.
    Object().Get<CanvasGroup>().SetInteractable(false);
    // A pop-in that is still running would otherwise compete with the closing tweens over the same
    // scale and alpha.
    Object().StopTweens();
    Tween(BACKGROUND_ALPHA, 0, QUICKLY, &Self::SetBackgroundAlpha);
    // Both closing tweens take equally long, so destroying the panel when this one completes
    // doesn't cut the background's fade short.
    Tween(1, 0, QUICKLY, &Self::SetContentScale).OnComplete([this] { Object().Destroy(); });
}

}  // namespace game
