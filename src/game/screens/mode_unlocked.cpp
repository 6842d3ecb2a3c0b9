/*
 * Finds the mode whose star price a win has just crossed, shows its pop-up and records the unlock.
 * The pop-up either closes or leads to the main menu, passing its mode on through
 * MainMenuController's per-run flags.
 */
#include "game/screens/mode_unlocked.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/loading_canvas_controller.hpp"
#include "game/screens/main_menu_controller.hpp"
#include "game/screens/mode_stars.hpp"

namespace game {

void ModeUnlockedPanelController::Describe(Schema<ModeUnlockedPanelController>& schema) {
    schema.Operation("OnGoToModeButtonPressed", &ModeUnlockedPanelController::OnGoToModeButtonPressed)
        .Operation("OnBackAction", &ModeUnlockedPanelController::OnBackAction);
}

void ModeUnlockedPanelController::OnGoToModeButtonPressed() {
    // Both flags are set before the load, because the menu reads them on its first frame.
    MainMenuController::hasToOpenPicker = true;
    MainMenuController::modeUnlocked = ModeUnlocked;
    AudioController::instance()->PlayButtonSound();
    LoadingCanvasController::LoadScene(MAIN_MENU_SCENE);
}

void ModeUnlockedPanelController::OnBackAction() {
    // Presses are dropped while the panel is not interactable, so a fade-out is not started twice.
    if (!panelAnimation->Interactable()) return;
    panelAnimation->FadeOut();
    AudioController::instance()->PlayButtonSound();
}

void ModeUnlockedFactory::ModeUnlockedPanel::Describe(Schema<ModeUnlockedPanel>& schema) {
    schema.Field("mode", &ModeUnlockedPanel::mode).Field("panelPrefab", &ModeUnlockedPanel::panelPrefab);
}

ModeUnlockedPanelController* ModeUnlockedFactory::SpawnPanelIfGameModeUnlocked(int initialStars, int starsGained) {
    for (const GameMode mode : {GameMode::Grenades, GameMode::Hard, GameMode::Puzzle}) {
        const int needed = ModeStars::Needed(mode);
        // The price must lie above the old total and at most at the new one. From 48 stars with 3
        // gained, 50 and 51 match; 48 and 52 do not.
        if (needed <= initialStars || needed > initialStars + starsGained) continue;
        ModeUnlockedPanelController* panel = SpawnPanel(mode);
        // Without a pop-up the mode stays locked here, and the main menu can still unlock it with
        // a burst.
        if (!panel) continue;
        ModeStars::UnlockOnce(mode);
        GameActions::OnGameModeUnlocked.Raise(mode);
        return panel;
    }
    return nullptr;
}

ModeUnlockedPanelController* ModeUnlockedFactory::SpawnPanel(GameMode mode) {
    const auto entry = std::ranges::find(panels, mode, &ModeUnlockedPanel::mode);
    if (entry == panels.end() || !entry->panelPrefab) return nullptr;
    ModeUnlockedPanelController& panel = entry->panelPrefab.Instantiate();
    // OnGoToModeButtonPressed hands this value to the menu.
    panel.ModeUnlocked = mode;
    return &panel;
}

}  // namespace game
