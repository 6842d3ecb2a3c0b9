/*
 * Fills in the screen of a won level and answers its buttons. Initialize shows either progress
 * towards a skin, in the standard mode, or a posed character, and then hands over to the animation
 * panel. ShowSkinProgress stores SkinToUnlock, which the claim and skip handlers read later. If
 * the stars suffice for that skin, the percentage routine ends by starting its unveiling.
 * Claiming, with or without an ad, ends in NextButtonPressed, which raises OnPlayNext.
 */
#include "game/screens/win_panel.hpp"

#include "game/commerce/ads_controller.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/character_skin.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/play/game_mode_data.hpp"
#include "game/play/game_progress.hpp"
#include "game/screens/game_end_permissions.hpp"
#include "game/screens/level_progress_strip.hpp"
#include "game/screens/win_panel_animation.hpp"

namespace game {
namespace {

/// Long enough for the interstitial that follows a win to come up.
constexpr float NEXT_LOCK_TIME = 3;
constexpr float FILL_DELAY = 1;
constexpr float PERCENT = 100;
/// Turns a dark silhouette white, so that it takes a tint.
constexpr std::string_view BLANK_PALETTE = "@Blank";

}  // namespace

void UI_WinPanel::Describe(Schema<UI_WinPanel>& schema) {
    schema.Field("animationPanel", &UI_WinPanel::animationPanel)
        .Field("levelProgress", &UI_WinPanel::levelProgress)
        .Field("skinPercentText", &UI_WinPanel::skinPercentText)
        .Field("skinPercentImage", &UI_WinPanel::skinPercentImage)
        .Field("coinsAmount", &UI_WinPanel::coinsAmount)
        .Field("NextButton", &UI_WinPanel::NextButton)
        .Field("LooseItButton", &UI_WinPanel::LooseItButton)
        .Field("HolderImage", &UI_WinPanel::HolderImage)
        .Field("FillImage", &UI_WinPanel::FillImage)
        .Field("ActualImage", &UI_WinPanel::ActualImage)
        .Field("skinPanel", &UI_WinPanel::skinPanel)
        .Field("progressPanel", &UI_WinPanel::progressPanel)
        .Field("specialRenderer", &UI_WinPanel::specialRenderer)
        .Field("CharacterSkin", &UI_WinPanel::CharacterSkin)
        .Field("adNormalText", &UI_WinPanel::adNormalText)
        .Field("adCameraImage", &UI_WinPanel::adCameraImage)
        .Field("adNoCameraText", &UI_WinPanel::adNoCameraText)
        .Field("animationTime", &UI_WinPanel::animationTime)
        .Field("winSound", &UI_WinPanel::winSound)
        .Operation("NextButtonPressed", &UI_WinPanel::NextButtonPressed)
        .Operation("ClaimSkinPressed", &UI_WinPanel::ClaimSkinPressed)
        .Operation("OnDiscountPanelClosedOnNextLevel", &UI_WinPanel::OnDiscountPanelClosedOnNextLevel);
}

// The mode's branch has to run before SetValuesAndAnimate: the entry animation pops the buttons
// only if its next button is active, and ShowSkinProgress may have just hidden the one here.
void UI_WinPanel::Initialize(int /*absoluteLevelId*/, int /*oldStars*/, int starsGained, int coins) {
    if (GameEndPermissions::IsInterstitialDue()) Start(LockNextButton());
    winSound->Play();
    coinsAmount->SetText(fmt::format("+ {0}", coins));
    if (Globals::instance()->gameData.Mode() == GameMode::Standard) {
        ShowSkinProgress();
    } else {
        ShowCharacter(starsGained);
    }
    animationPanel->SetValuesAndAnimate(starsGained);
}

void UI_WinPanel::OnFirstFrame() {
    GameEndPermissions::CloseGame();
}

// Blocks presses without hiding the button, and gives the button back after the wait whatever else
// has happened on the panel.
Routine UI_WinPanel::LockNextButton() {
    NextButton->SetInteractable(false);
    LogInfo("Not Interactable");
    co_await Seconds(NEXT_LOCK_TIME);
    NextButton->SetInteractable(true);
    LogInfo("Interactable");
}

void UI_WinPanel::ShowSkinProgress() {
    SkinToUnlock = SkinsManager::instance()->GetFirstStarsLockedSkin();
    if (!SkinToUnlock) {
        skinPanel->SetActive(false);
        // The character has the stage to itself, and takes the middle.
        animationPanel->SetPositions({}, {});
        return;
    }
    HolderImage->sprite = SkinToUnlock->lockedPreviewImage;
    FillImage->sprite = Sprite::Load(fmt::format("{}{}", SkinToUnlock->lockedPreviewImage.Path(), BLANK_PALETTE));
    ActualImage->sprite = SkinToUnlock->unlockedPreviewImage;

    const int stars = GameProgress::instance()->GetProgress(GameMode::Standard)->GetStarsInMode();
    const int needed = SkinToUnlock->starsToUnlock;
    // With 30 stars of 40 this is 0.75, and 50 of 40 is held at 1. The casts matter, since integer
    // division would give 0 for anything short of the goal. A skin that needs no stars yields 0,
    // which avoids dividing by zero and leaves it unoffered here.
    const float fraction = needed > 0 ? Clamp01(static_cast<float>(stars) / static_cast<float>(needed)) : 0;
    Start(FillPercentage(0, fraction));
    // Short of the goal the next button stays. From here on the panel offers the skin instead, so
    // the next button gives way to the claim and lose-it buttons that AnimateSkinUnlock brings in.
    if (fraction < 1) return;

    LooseItButton->onClick.Subscribe(this, &UI_WinPanel::TagSkinAsSkipped);
    NextButton->Object().SetActive(false);
    // A free reward swaps the ad's text and camera picture for a plain label, in step with
    // ClaimSkinPressed, which then asks for no ad.
    if (SkinToUnlock->IsRewardFree()) {
        adCameraImage->SetActive(false);
        adNormalText->SetActive(false);
        adNoCameraText->SetActive(true);
    }
}

void UI_WinPanel::ShowCharacter(int stars) {
    progressPanel->SetActive(false);
    skinPanel->SetActive(false);
    specialRenderer->SetActive(true);
    static constexpr std::array POSES{"menu_idle", "win_1_2_stars", "win_3_stars"};
    // The clamp keeps the index inside the array: zero stars take the same pose as one, and
    // anything above the maximum takes the last.
    CharacterSkin->ResetSkinPose(POSES.at(static_cast<std::size_t>(std::clamp(stars, 1, GameData::MAX_STARS) - 1)));
}

Routine UI_WinPanel::FillPercentage(float from, float to) {
    // Shown at once, so that the text and bar are already right while the tween waits out its
    // delay.
    ShowPercentage(from);
    const TweenOptions fill{.time = animationTime, .delay = FILL_DELAY, .ease = Ease::Linear};
    co_await Tween(from, to, fill, &UI_WinPanel::ShowPercentage);
    // Runs only after the awaited tween, so the unveiling never cuts into the filling bar. The
    // caller clamps the target to 1, so this means that the stars suffice.
    if (to >= 1) animationPanel->AnimateSkinUnlock();
}

void UI_WinPanel::ShowPercentage(float fraction) {
    skinPercentImage->fillAmount = fraction;
    // Rounds to the nearest whole number, so 2 stars of 3 read as 67%, where a plain cast would
    // cut it to 66%.
    skinPercentText->SetText(fmt::format("{0}%", std::lrint(fraction * PERCENT)));
}

void UI_WinPanel::NextButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    GameActions::OnPlayNext.Rise();
}

// Moves on like NextButtonPressed, but without the button sound.
void UI_WinPanel::OnDiscountPanelClosedOnNextLevel() {
    GameActions::OnPlayNext.Rise();
}

// Three outcomes: a free skin is granted at once, a loaded ad is shown with UnlockSkin as its
// reward callback, and with no ad ready the player simply goes on without the skin.
void UI_WinPanel::ClaimSkinPressed() {
    const Ref<AdsController> ads = AdsController::instance();
    if (SkinToUnlock && SkinToUnlock->IsRewardFree()) {
        // Its button shows no ad, so none is asked for.
        GrantSkin();
    } else if (ads->RewardedAdLoaded()) {
        ads->ShowRewardedAd(this, &UI_WinPanel::UnlockSkin);
    } else {
        NextButtonPressed();
    }
}

void UI_WinPanel::UnlockSkin() {
    // Set before GrantSkin, which ends by raising OnPlayNext, so whatever answers that event
    // already finds the flag up.
    Globals::instance()->wasRewardedPlayed = true;
    GrantSkin();
}

// Needs SkinToUnlock to be set, as it is dereferenced without a check. Moving on comes last, after
// the skin is unlocked and equipped.
void UI_WinPanel::GrantSkin() {
    SkinsManager::instance()->UnlockSkin(*SkinToUnlock, true);
    SkinsManager::instance()->EquipSkin(*SkinToUnlock);
    NextButtonPressed();
}

void UI_WinPanel::TagSkinAsSkipped() {
    // The exchange returns the old flag while setting it, so a second press stops here and the id
    // is stored and saved just once.
    if (std::exchange(SkinToUnlock->isSkipped, true)) return;
    UserPreferences::Data().skippedSkinsIds.push_back(SkinToUnlock->id);
    UserPreferences::Save();
}

void UI_WinPanel::InitializeLevelProgress(int absoluteLevelId) {
    const GameModeData& catalogue = *GameModeDataManager::instance()->GetGameModeData(GameMode::Standard);
    LevelSequenceNumbers run = catalogue.GetLevelSequenceNumbers(absoluteLevelId);
    // Positions count from zero: in a run of 5, position 4 is the last. After that level the strip
    // shows the run of the next one instead, and canMove is cleared because there is no step along
    // the new strip to play. If the catalogue has no next level, the finished run stays.
    if (run.position == run.length - 1 && catalogue.GetLevel(absoluteLevelId + 1)) {
        run = catalogue.GetLevelSequenceNumbers(absoluteLevelId + 1);
        canMove = false;
    }
    levelProgress->Initialize(run.length, run.position);
    levelProgress->Start(levelProgress->SetRunningPositions(canMove));
}

void UI_WinDescription::Describe(Schema<UI_WinDescription>& schema) {
    schema.Field("descriptionText", &UI_WinDescription::descriptionText);
}

void UI_WinDescription::SetWinDescription(int stars) {
    // The star count picks the text key: 2 stars look up "WinPanel_Stars2".
    descriptionText->SetText(LanguageController::GetStringWithSpaces(fmt::format("WinPanel_Stars{}", stars)));
}

}  // namespace game
