/*
 * Runs the panel shown after a lost level. On creation it finds the character, listens for the end
 * of the shadow animation and does the end-of-game bookkeeping. Initialize then dresses the panel
 * for the kind of loss and starts the entry animation, whose shadow event sets off the lightning
 * scene in GetTazed. The two buttons raise game actions and leave the change of level to whoever
 * listens. A small second component fills in the texts for too few kills.
 */
#include "game/screens/lose_panel.hpp"

#include "game/commerce/ads_controller.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/foundation/screen_helpers.hpp"
#include "game/foundation/vibration_controller.hpp"
#include "game/meta/character_skin.hpp"
#include "game/screens/game_end_permissions.hpp"
#include "game/screens/lose_panel_animation.hpp"

namespace game {
namespace {

// These follow the "lose" pose, in which the lightning strikes at 0.4 s.
constexpr float CLOUD_DELAY = 0.2F;
constexpr float STRIKE_DELAY = 0.2F;
// Counted from the strike, so the idle pose returns 0.2 + 0.2 + 2.1 = 2.5 s after the "lose" pose
// begins.
constexpr float RECOVERY_TIME = 2.1F;

constexpr float UNAVAILABLE_ALPHA = 0.45F;

}  // namespace

void UI_LosePanel::Describe(Schema<UI_LosePanel>& schema) {
    schema.Field("PanelAnimator", &UI_LosePanel::PanelAnimator)
        .Field("WatchAd", &UI_LosePanel::WatchAd)
        .Field("CloudAnimator", &UI_LosePanel::CloudAnimator)
        .Field("PlayerRawImage", &UI_LosePanel::PlayerRawImage)
        .Field("JudgeImage", &UI_LosePanel::JudgeImage)
        .Field("NoAmoOutcome", &UI_LosePanel::NoAmoOutcome)
        .Field("HostageOutcome", &UI_LosePanel::HostageOutcome)
        .Field("RainParticles", &UI_LosePanel::RainParticles)
        .Operation("skipButtonPressed", &UI_LosePanel::skipButtonPressed)
        .Operation("restartButtonPressed", &UI_LosePanel::restartButtonPressed);
}

void UI_LosePanel::OnCreated() {
    const Ref<CharacterRenderer> view = Object().FindInChildren<CharacterRenderer>();
    CharacterSkin = view->Object().FindInChildren<game::CharacterSkin>();
    // Subscribed here, before Initialize starts the animation that raises the event.
    PanelAnimator->OnShadowShown.Subscribe(this, &UI_LosePanel::GetTazed);
    // Sits in OnCreated rather than Initialize so that the game is counted once for each panel.
    GameEndPermissions::CloseGame();
}

// Needs OnCreated to have run, as that is where CharacterSkin is found. The type is stored before
// SetVisuals reads it, and the starting values are set before the animation leaves from them.
void UI_LosePanel::Initialize(EndPanelsFactory::LoseType loseType) {
    type = loseType;
    SetVisuals();
    PanelAnimator->SetStartingAnimationValues();
    PanelAnimator->AnimateIN();
    CharacterSkin->ResetSkinPose("menu_idle");
}

// Outcome objects are switched on here but not off, so the prefab should have them inactive. Cloud
// and rain belong to the NoAmmo scene and are hidden for other losses.
void UI_LosePanel::SetVisuals() {
    if (type == EndPanelsFactory::LoseType::NoAmmo) {
        NoAmoOutcome->SetActive(true);
        PlayerRawImage->SetActive(true);
    } else {
        HostageOutcome->SetActive(true);
        JudgeImage->SetActive(true);
        CloudAnimator->Object().SetActive(false);
        RainParticles->SetActive(false);
    }
    // This dims the button but does not disable it.
    if (!AdsController::instance()->RewardedAdLoaded()) WatchAd->Get<CanvasGroup>().SetAlpha(UNAVAILABLE_ALPHA);
}

Routine UI_LosePanel::GetTazed() {
    CharacterSkin->ResetSkinPose("lose");
    co_await Seconds(CLOUD_DELAY);
    CloudAnimator->SetEnabled(true);
    co_await Seconds(STRIKE_DELAY);
    VibrationController::Haptic(HapticPattern::Failure);
    co_await Seconds(RECOVERY_TIME);
    CharacterSkin->ResetSkinPose("menu_idle");
}

void UI_LosePanel::skipButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    // The level is skipped from the callback, not from the press itself.
    AdsController::instance()->ShowRewardedAd(this, &UI_LosePanel::OnRewaredAdWatched);
}

void UI_LosePanel::OnRewaredAdWatched() {
    // Set before the action is raised, so that a listener that asks GameEndPermissions for an
    // interstitial already finds it not due.
    Globals::instance()->wasRewardedPlayed = true;
    GameActions::OnSkipLevel.Rise();
}

void UI_LosePanel::restartButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    GameActions::OnRestartLevel.Rise();
}

void UI_LosePanel_NotEnoughKills::Describe(Schema<UI_LosePanel_NotEnoughKills>& schema) {
    schema.Field("loseTypeText", &UI_LosePanel_NotEnoughKills::loseTypeText)
        .Field("killCountText", &UI_LosePanel_NotEnoughKills::killCountText);
}

// The caption ends with the kills needed, and the counter compares with the maximum: 3, 5 and 8
// give a caption ending in 5 and the counter "3/8".
void UI_LosePanel_NotEnoughKills::SetTexts(int currentKill, int minKill, int maxKill) {
    const std::string caption = LanguageController::GetStringWithNewLinesAndSpaces("LosePanel_NotEnoughKills");
    loseTypeText->SetText(fmt::format("{}{}", caption, minKill));
    killCountText->SetText(fmt::format("{}/{}", currentKill, maxKill));
}

}  // namespace game
