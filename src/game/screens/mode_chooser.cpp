/*
 * Sets up one entry of the mode list when it is created and opens that mode's level picker on a
 * click. The state is worked out once, so stars won later show when the list is next made.
 */
#include "game/screens/mode_chooser.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/globals.hpp"
#include "game/screens/mode_stars.hpp"

namespace game {

void GameModePanelButton::Describe(Schema<GameModePanelButton>& schema) {
    using Self = GameModePanelButton;
    schema.Field("gameMode", &Self::gameMode)
        .Field("pickerPrefab", &Self::pickerPrefab)
        .Field("starsPanel", &Self::starsPanel)
        .Field("allStarsText", &Self::allStarsText)
        .Field("starsToUnlockPanel", &Self::starsToUnlockPanel)
        .Field("starsToUnlockText", &Self::starsToUnlockText)
        .Operation("ButtonClicked", &Self::ButtonClicked);
}

void GameModePanelButton::OnCreated() {
    const int missing = ModeStars::Missing(gameMode);
    const bool open = missing == 0 || Globals::instance()->unlockAll;
    Object().Get<UiButton>().SetInteractable(open);
    starsPanel->SetActive(open);
    starsToUnlockPanel->SetActive(!open);
    if (open) {
        // Records the unlock here too, including one that unlockAll forced. The main menu will
        // then not burst that mode open.
        ModeStars::UnlockOnce(gameMode);
        allStarsText->SetText(ModeStars::Tally({&gameMode, 1}));
    } else {
        // This is the number still lacking, not the full price.
        starsToUnlockText->SetText(std::to_string(missing));
    }
}

void GameModePanelButton::ButtonClicked() {
    AudioController::instance()->PlayButtonSound();
    pickerPrefab.Instantiate().InitializeLevelPicker(gameMode);
}

}  // namespace game
