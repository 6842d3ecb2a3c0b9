/*
 * Holds three small widgets of the menus: a button that opens or shuts with its mode, a star
 * counter and a button for the skins menu. Star figures come from ModeStars, and the caller of
 * SetUnlocked decides whether a mode is open.
 */
#include "game/screens/menu_widgets.hpp"

#include "game/commerce/analytics_controller.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/notch_adjustments.hpp"
#include "game/screens/mode_stars.hpp"

namespace game {
namespace {

constexpr float SECONDS_BEFORE_BURST = 1;

}  // namespace

void GameModeButton::Describe(Schema<GameModeButton>& schema) {
    schema.Field("gameMode", &GameModeButton::gameMode)
        .Field("starsRequired", &GameModeButton::starsRequired)
        .Field("explosionParticles", &GameModeButton::explosionParticles);
}

void GameModeButton::SetUnlocked(bool unlock, bool withExplosion) {
    // The unlockAll switch opens the button without touching the saved progress.
    const bool open = unlock || Globals::instance()->unlockAll;
    // The price is written even for an open mode, because BurstOpen shows it for a second before
    // the button opens.
    starsRequired->FindInChildren<UiText>()->SetText(std::to_string(ModeStars::Needed(gameMode)));
    if (open && withExplosion) {
        Start(BurstOpen());
    } else {
        ShowOpen(open);
    }
}

Routine GameModeButton::BurstOpen() {
    // Shut first, so that the player sees the change when the particles start.
    ShowOpen(false);
    co_await Seconds(SECONDS_BEFORE_BURST);
    explosionParticles->SetActive(true);
    ShowOpen(true);
}

void GameModeButton::ShowOpen(bool open) {
    modeButton->SetInteractable(open);
    starsRequired->SetActive(!open);
}

void ModeStarsCounter::Describe(Schema<ModeStarsCounter>& schema) {
    schema.Field("starsText", &ModeStarsCounter::starsText)
        .Field("gameModesToSearch", &ModeStarsCounter::gameModesToSearch);
}

void ModeStarsCounter::OnFirstFrame() {
    // Read on the first frame and not at creation, so a mode given through SetMode in between is
    // counted.
    starsText->SetText(ModeStars::Tally(gameModesToSearch));
}

void SkinsButtonMainMenu::Describe(Schema<SkinsButtonMainMenu>& schema) {
    schema.Field("skinsCount", &SkinsButtonMainMenu::skinsCount)
        .Operation("OnSkinsButtonPressed", &SkinsButtonMainMenu::OnSkinsButtonPressed);
}

void SkinsButtonMainMenu::OnSkinsButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    AnalyticsController::OnSkinsButtonPressedInMainMenu();
    Instantiate(NotchFinder::IsNotch() ? "Prefabs/UI/SkinsPanel/SkinsPanelNotchAdjusted"
                                       : "Prefabs/UI/SkinsPanel/SkinsPanel");
}

}  // namespace game
