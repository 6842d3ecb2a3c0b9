/*
 * Drives the main menu from its creation to the moment the player leaves it. Creation may show the
 * start-up ad; the first frame starts the menu's sound, refreshes the mode buttons and may open
 * the level picker that another scene asked for through the static per-run flags. After that the
 * button handlers take over: play loads the next standard level directly, while the others put up
 * a picker or a panel. The standard mode's progress and catalogue decide which level comes next.
 */
#include "game/screens/main_menu_controller.hpp"

#include "engine/scene/runtime.hpp"
#include "game/commerce/analytics_controller.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/loading_canvas_controller.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/play/game_mode_data.hpp"
#include "game/play/game_progress.hpp"
#include "game/play/gameplaye_helper.hpp"
#include "game/screens/level_picker.hpp"
#include "game/screens/menu_widgets.hpp"
#include "game/screens/mode_chooser.hpp"
#include "game/screens/mode_stars.hpp"
#include "game/screens/top_menu.hpp"
#include "house_ads/views/house_ads_placement.hpp"
#include "platform/ad_mediation.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

// Both lookups are dereferenced unchecked, so the managers must be up and hold the standard mode
// before the menu asks.
const GameModeData& StandardCatalogue() {
    return *GameModeDataManager::instance()->GetGameModeData(GameMode::Standard);
}

int LastUnlockedLevelId() {
    return GameProgress::instance()->GetProgress(GameMode::Standard)->LastUnlockedLevel()->absoluteLevelId;
}

}  // namespace

void MainMenuController::Describe(Schema<MainMenuController>& schema) {
    using Self = MainMenuController;
    schema.Field("levelPickerPrefab", &Self::levelPickerPrefab)
        .Field("worldBeginPrefab", &Self::worldBeginPrefab)
        .Field("skinsMenuPrefab", &Self::skinsMenuPrefab)
        .Field("gameModePanelPrefab", &Self::gameModePanelPrefab)
        .Field("achievmentsButton", &Self::achievmentsButton)
        .Field("coinsForAdsButton", &Self::coinsForAdsButton)
        .Field("gameModeButtons", &Self::gameModeButtons)
        .Field("scalableContent", &Self::scalableContent)
        .Field("PlayButtonImage", &Self::PlayButtonImage)
        .Field("LogoTransform", &Self::LogoTransform)
        .Operation("OnPlayButtonPressed", &Self::OnPlayButtonPressed)
        .Operation("OnLevelsButtonPressed", &Self::OnLevelsButtonPressed)
        .Operation("OnGameModeButtonPressed", &Self::OnGameModeButtonPressed)
        .Operation("GameModeButtonClicked", &Self::GameModeButtonClicked)
        .Operation("OnSkinsMenuButtonPressed", &Self::OnSkinsMenuButtonPressed);
}

void MainMenuController::OnCreated() {
    moneyPanelController = FindInScene<MoneyPanelController>();
    // The exchange comes first, so the flag is used up even when a purchase has disabled ads.
    // Later menus of the same run then skip the ad.
    if (std::exchange(*showHomeAd, false) && !UserPreferences::Data().adsDisabled_IAP) {
        QuarlowAdsManager::HouseAdsPlacement::CreateAdAtPlacement(QuarlowAdsManager::Placement::FULL_SCREEN_START);
    }
}

void MainMenuController::OnFirstFrame() {
    AudioController::instance()->TransitionToMenuSnapshoot();
    AudioController::instance()->PlayBackgroungMusic();

    // The picker would hide the new mode's button bursting open.
    const bool celebrating = RefreshModeButtons();
    // A bonus stage asks for the picker without naming a mode.
    if (*hasToOpenPicker && !celebrating)
        OpenPicker(*modeUnlocked == GameMode::Non ? GameMode::Standard : *modeUnlocked);
    // This goes by progress alone, so it applies whether or not a picker was opened above.
    HideExtrasFromNewcomer();
    CurrentPlatform().ads->ReloadPlacement(BannerPlacement);
}

bool MainMenuController::RefreshModeButtons() {
    bool anyUnlockedNow = false;
    for (const Ref<GameModeButton>& button : gameModeButtons) {
        if (button->gameMode == GameMode::Non) continue;
        const bool unlocked = ModeStars::Missing(button->gameMode) == 0;
        // UnlockOnce saves the mode, so the short circuit matters: it must not run for a mode that
        // still lacks stars. It returns true a single time, which is why the burst does not repeat
        // on the next visit. A mode that ModeUnlockedFactory has already unlocked shows as open
        // here without a burst.
        const bool newly = unlocked && ModeStars::UnlockOnce(button->gameMode);
        button->SetUnlocked(unlocked, newly);
        // Results are gathered rather than returned early, so that the remaining buttons are
        // refreshed too.
        anyUnlockedNow |= newly;
    }
    return anyUnlockedNow;
}

void MainMenuController::HideExtrasFromNewcomer() {
    // A last unlocked id of 1 still counts as a newcomer; from 2 on, the buttons stay as the
    // template has them.
    if (LastUnlockedLevelId() > 1) return;
    for (const Ref<SceneObject>& button : {achievmentsButton, coinsForAdsButton}) {
        // Either button may be left unset in the template.
        if (button) button->SetActive(false);
    }
}

void MainMenuController::OnPlayButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    const LevelData* level = StandardCatalogue().GetLevel(LastUnlockedLevelId());
    // When the catalogue has no level with that id, the player gets the picker instead.
    if (!level) return OnLevelsButtonPressed();
    // The mode and level are set before the load is requested, so they are in place when the game
    // room starts.
    GameplayeHelper::InitializeGameData(GameMode::Standard, *level);
    LoadingCanvasController::LoadScene(GAME_ROOM_SCENE);
}

void MainMenuController::OnGameModeButtonPressed(GameMode mode) {
    AudioController::instance()->PlayButtonSound();
    OpenPicker(mode);
}

void MainMenuController::OpenPicker(GameMode mode) {
    // The mode is given straight after the picker is made, since the template itself is not tied
    // to one.
    levelPickerPrefab.Instantiate().InitializeLevelPicker(mode);
}

void MainMenuController::GameModeButtonClicked() {
    AudioController::instance()->PlayButtonSound();
    gameModePanelPrefab.Instantiate();
}

void MainMenuController::OnSkinsMenuButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    AnalyticsController::OnSkinsButtonPressedInMainMenu();
    skinsMenuPrefab.Instantiate();
}

const WorldData* MainMenuController::GetLastUnlockedWorld() {
    const GameModeData& catalogue = StandardCatalogue();
    const LevelData* level = catalogue.GetLevel(LastUnlockedLevelId());
    // An id without a level falls back to the last world, in the same case where the play button
    // opens the picker.
    return level ? catalogue.GetWorld(level->worldId) : catalogue.GetLastWorld();
}

Routine MainMenuController::GoToGameRoomDelayed() {
    return UI_LevelPicker::GoToGameRoomDelayed();
}

}  // namespace game
