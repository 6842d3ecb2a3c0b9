/*
 * Moves a mode announcement in and out and exposes its buttons to the template. Creation starts
 * the entry by itself; leaving is split into a background fade and a panel flight, which the
 * template can call as operations. The two derived panels add one wired button each.
 */
#include "game/screens/mode_announcements.hpp"

namespace game {
namespace {

constexpr float BACKGROUND_ALPHA = 0.8F;
constexpr float OFF_SCREEN = 2000;
constexpr TweenOptions FADE{.time = 0.3F, .ease = Ease::Linear};
constexpr TweenOptions RISE{.time = 0.4F, .ease = Ease::OutBack};
constexpr TweenOptions FLY_OFF{.time = 0.3F, .ease = Ease::InQuint};

}  // namespace

void ModeAnnouncement::Describe(Schema<ModeAnnouncement>& schema) {
    using Self = ModeAnnouncement;
    schema.Field("backgroundImage", &Self::backgroundImage)
        .Field("tutorialPanel", &Self::tutorialPanel)
        .Field("OnCloseButtonPressedAction", &Self::OnCloseButtonPressedAction)
        .Operation("OnCloseButtonPressed", &Self::OnCloseButtonPressed)
        .Operation("FadeOutBackground", &Self::FadeOutBackground)
        .Operation("DisappearPanel", &Self::DisappearPanel);
}

void ModeAnnouncement::OnCreated() {
    // The start values are applied at once, so the panel is not seen in its template position
    // before the tweens take hold.
    SetBackgroundAlpha(0);
    SetPanelY(-OFF_SCREEN);
    Tween(0, BACKGROUND_ALPHA, FADE, &ModeAnnouncement::SetBackgroundAlpha);
    Tween(-OFF_SCREEN, 0, RISE, &ModeAnnouncement::SetPanelY);
}

void ModeAnnouncement::FadeOutBackground() {
    // Starts from the full 0.8, so it expects the entry fade to be over.
    Tween(BACKGROUND_ALPHA, 0, FADE, &ModeAnnouncement::SetBackgroundAlpha);
}

void ModeAnnouncement::DisappearPanel() {
    // The whole object goes when the flight ends. The background fade also takes 0.3 seconds, so
    // started together they finish together.
    Tween(0, OFF_SCREEN, FLY_OFF, &ModeAnnouncement::SetPanelY).OnComplete([this] { Object().Destroy(); });
}

void HostagesModeUnlockedPanelController::Describe(Schema<HostagesModeUnlockedPanelController>& schema) {
    using Self = HostagesModeUnlockedPanelController;
    // The base's fields and operations have to be included, or the template could not fill the
    // background and panel.
    schema.Extends<ModeAnnouncement>()
        .Field("OnSaveHostagesButtonPressedAction", &Self::OnSaveHostagesButtonPressedAction)
        .Operation("OnSaveHostagesButtonPressed", &Self::OnSaveHostagesButtonPressed);
}

void KillingSpreeModeUnlockedPanelController::Describe(Schema<KillingSpreeModeUnlockedPanelController>& schema) {
    using Self = KillingSpreeModeUnlockedPanelController;
    schema.Extends<ModeAnnouncement>()
        .Field("OnSaveKillingSpreeButtonPressedAction", &Self::OnSaveKillingSpreeButtonPressedAction)
        .Operation("OnSaveKillingSpreeButtonPressed", &Self::OnSaveKillingSpreeButtonPressed);
}

}  // namespace game
