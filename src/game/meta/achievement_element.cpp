/*
 * Shows an achievement's progress and pays out its reward. Initialize must come first, since it
 * sets the definition that SetProgress and OnRewardClaim read. A claim marks and saves the record,
 * then starts the animations: the entry slides out and closes its gap while the trophy flies to
 * its slot. The animation component destroys the entry once the gap has closed, and the
 * achievement screen is told how long the animations take.
 */
#include "game/meta/achievement_element.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/foundation/sound_players.hpp"
#include "game/meta/achievement_panel.hpp"
#include "game/meta/achievements_manager.hpp"

namespace game {
namespace {

/// Cancels out the list's spacing, so that nothing jumps when the entry goes.
constexpr float CLOSED_HEIGHT = -40;

}  // namespace

void UI_AchievmentElementAnimation::Describe(Schema<UI_AchievmentElementAnimation>& schema) {
    using Self = UI_AchievmentElementAnimation;
    schema.Field("SlidingDelay", &Self::SlidingDelay)
        .Field("SlidingTime", &Self::SlidingTime)
        .Field("ScalingDelay", &Self::ScalingDelay)
        .Field("ScalingTime", &Self::ScalingTime)
        .Field("FlyingDelay", &Self::FlyingDelay)
        .Field("FlyingTime", &Self::FlyingTime)
        .Field("PanelRT", &Self::PanelRT)
        .Field("ScalableContentRT", &Self::ScalableContentRT)
        .Field("TrophyRT", &Self::TrophyRT);
}

// Needs the height measured on the first frame; before that the closing would start from zero.
// Both tweens start now and only their delays set them apart. The second one destroys the entry,
// so a slide that ended later would be cut off.
void UI_AchievmentElementAnimation::SlideOffPanel() {
    Tween(ScalableContentRT->AnchoredPosition().x, scaler->ScreenSize().x,
          {.time = SlidingTime, .delay = SlidingDelay, .ease = Ease::InBack},
          [this](float x) { ScalableContentRT->SetAnchoredX(x); });
    Tween(elementHeight, CLOSED_HEIGHT, {.time = ScalingTime, .delay = ScalingDelay, .ease = Ease::InSine},
          [this](float height) { PanelRT->SetHeight(height); })
        .OnComplete([this] { Object().Destroy(); });
}

// The target is read once, at the start, so a slot that moves later is not followed. With no
// tagged slot the trophy stays on the entry and goes with it.
void UI_AchievmentElementAnimation::SendTrophyOff(float time, float delay) {
    const SceneObject* slot = FindObjectTagged(CURRENT_TROPHY_TAG);
    if (!slot) return;
    Tween(TrophyRT->Position(), slot->Position(), {.time = time, .delay = delay, .ease = Ease::InBack},
          [this](Vec2 position) { TrophyRT->SetPosition(position); })
        .OnComplete([this] { TrophyRT->Destroy(); });
}

float UI_AchievmentElementAnimation::GetMaxAnimationTime() const {
    // Delays count too: slide 0.5 + 0.1, gap 0.3 + 0.6 and flight 0.4 + 0.2 give 0.9 seconds.
    return std::max({SlidingTime + SlidingDelay, ScalingTime + ScalingDelay, FlyingTime + FlyingDelay});
}

void UI_AchievementElementController::Describe(Schema<UI_AchievementElementController>& schema) {
    using Self = UI_AchievementElementController;
    schema.Field("panelAnimation", &Self::panelAnimation)
        .Field("TrophyImage", &Self::TrophyImage)
        .Field("AchievementName", &Self::AchievementName)
        .Field("AchievementDescription", &Self::AchievementDescription)
        .Field("ProgressSlider", &Self::ProgressSlider)
        .Field("ProgressText", &Self::ProgressText)
        .Field("CoinsAmount", &Self::CoinsAmount)
        .Field("ClaimButton", &Self::ClaimButton)
        .Field("TrophyClaimSound", &Self::TrophyClaimSound)
        .Operation("OnRewardClaim", &Self::OnRewardClaim);
}

void UI_AchievementElementController::Initialize(const AchievementDefinition& definition) {
    // Only the address is kept, so the definition must outlive this entry.
    achievementDefinition = &definition;
    SetVisuals();
}

void UI_AchievementElementController::SetVisuals() {
    TrophyImage->sprite = achievementDefinition->trophyImage;
    AchievementName->SetText(LanguageController::GetString(achievementDefinition->titleSectionName()));
    AchievementDescription->SetText(LanguageController::GetString(achievementDefinition->descriptionSectionName()));
    SetProgress();
}

void UI_AchievementElementController::SetProgress() {
    const auto* record = AchievementsManager::instance()->GetAchievementSaveData(achievementDefinition->GPGSId);
    const float needed = achievementDefinition->valueToUnlock;
    // No record counts as zero, and any surplus is cut off: 12 of 10 shows as 10/10.
    const float reached = record ? std::min(record->completionValue, needed) : 0;
    CoinsAmount->SetText(std::to_string(achievementDefinition->coinsReward));
    ProgressText->SetText(fmt::format("{}/{}", reached, needed));
    ProgressSlider->SetValue(Progress(reached, needed));
}

void UI_AchievementElementController::OnRewardClaim() {
    AchievementsManager& manager = *AchievementsManager::instance();
    AchievementSaveData* record = manager.GetAchievementSaveData(achievementDefinition->GPGSId);
    // A second press finds the claim already marked and pays nothing.
    if (!record || record->isRewardClaimed) return;

    AudioController::instance()->PlayButtonSound();
    DisableClaimButton(false);
    PlayerCurrency::AddMoney(achievementDefinition->coinsReward);
    GameActions::OnAchievementRevelead.Raise();
    // Set before the saves below; otherwise the stored record could still be claimable after a
    // restart.
    record->isRewardClaimed = true;
    manager.SaveProgress(false);
    UserPreferences::Save();

    // Played detached, because the entry is about to be destroyed and would take the sound with
    // it.
    AudioIndividualPlayer::CreateIndividualPlayer(*TrophyClaimSound);
    panelAnimation->SlideOffPanel();
    panelAnimation->SendTrophyToCabinet();
    if (auto* screen = FindInScene<UI_AchievementPanelController>()) {
        screen->AwaitTrophy(*achievementDefinition, panelAnimation->GetMaxAnimationTime());
    }
}

void UI_AchievementElementController::EnableClaimButton() {
    if (!ShowsClaimButton()) return;
    ClaimButton->SetTransition(Transition::SpriteSwap);
    ClaimButton->SetInteractable(true);
}

void UI_AchievementElementController::DisableClaimButton(bool grayOut) {
    if (!ShowsClaimButton()) return;
    // The transition is chosen before interaction goes off, so with None the button stops
    // responding without a sprite swap.
    ClaimButton->SetTransition(grayOut ? Transition::SpriteSwap : Transition::None);
    ClaimButton->SetInteractable(false);
}

}  // namespace game
