/*
 * Keeps a count and a spinner in step with the achievements manager. It listens while it is
 * enabled, and both events lead to the same refresh, which reads the manager's state afresh
 * instead of using what the event carries. A press plays the button sound and opens a new panel.
 */
#include "game/screens/achievments_button.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/meta/achievement_panel.hpp"
#include "game/meta/achievements_manager.hpp"

namespace game {
namespace {

constexpr float SPINNER_DEGREES_PER_SECOND = 10;

}  // namespace

void AchievmentsButton::Describe(Schema<AchievmentsButton>& schema) {
    schema.Field("achievementPanelPrefab", &AchievmentsButton::achievementPanelPrefab)
        .Field("AchievmentsCountText", &AchievmentsButton::AchievmentsCountText)
        .Field("spinner", &AchievmentsButton::spinner)
        .Field("rotateSpinner", &AchievmentsButton::rotateSpinner)
        .Operation("OnButtonPressed", &AchievmentsButton::OnButtonPressed);
}

void AchievmentsButton::OnEnabled() {
    AchievementsManager& manager = *AchievementsManager::instance();
    // The lambda drops the event's two arguments, which `Refresh` does not take.
    manager.OnAchivementUnlock.Subscribe(this, [this](const auto&, const auto&) { Refresh(); });
    manager.OnAchievementsLoadedFromGoogle.Subscribe(this, &AchievmentsButton::Refresh);
}

void AchievmentsButton::OnDisabled() {
    // When the app closes, the manager may go first.
    if (auto* manager = FindInScene<AchievementsManager>()) {
        manager->OnAchivementUnlock.UnsubscribeAll(this);
        manager->OnAchievementsLoadedFromGoogle.UnsubscribeAll(this);
    }
}

void AchievmentsButton::OnFrame() {
    // Scaled by the frame time, so a full turn takes 36 seconds at any frame rate.
    if (rotateSpinner) spinner->Object().Rotate(SPINNER_DEGREES_PER_SECOND * Time::Delta());
}

void AchievmentsButton::Refresh() {
    const AchievementsManager& manager = *AchievementsManager::instance();
    // Spinner and count depend on the same flag with opposite signs, so one of them shows at a
    // time. The text is written even while it is hidden.
    spinner->Object().SetActive(!manager.achievementsLoaded);
    AchievmentsCountText->Object().SetActive(manager.achievementsLoaded);
    AchievmentsCountText->SetText(
        fmt::format("{}/{}", manager.GetUnlockedAchievementsCount(), manager.GetTotalAchievementsCount()));
}

void AchievmentsButton::OnButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    achievementPanelPrefab.Instantiate().Initialize();
}

}  // namespace game
