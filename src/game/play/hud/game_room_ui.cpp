/*
 * Connects the buttons of the room's HUD to the game and builds its bullets and level status
 * displays. Restarting and changing level are handed to GameEndPermissions::OrbelAd as callbacks,
 * while the way back to the menu raises its event directly. GameRoomUIController creates the
 * shared display instance in OnCreated, so InitializeStatusBar, which searches that instance, must
 * come later.
 */
#include "game/play/hud/game_room_ui.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/play/game_controller.hpp"
#include "game/screens/game_end_permissions.hpp"

namespace game {
namespace {

constexpr float DIMMED_ALPHA = 0.35F;

}  // namespace

void RoomButtons::Describe(Schema<RoomButtons>& schema) {
    schema.Field("exitButton", &RoomButtons::exitButton)
        .Field("restartButton", &RoomButtons::restartButton)
        .Operation("OnRestart", &RoomButtons::OnRestart)
        .Operation("OnBackToMainMenu", &RoomButtons::OnBackToMainMenu);
}

void RoomButtons::OnRestart() {
    AudioController::instance()->PlayButtonSound();
    // Restart is passed on, not called, so the restart event is raised only when the callback
    // runs.
    GameEndPermissions::OrbelAd({this, &RoomButtons::Restart});
}

void RoomButtons::Restart() {
    GameActions::OnRestartLevel.Rise();
}

void RoomButtons::OnBackToMainMenu() {
    AudioController::instance()->PlayButtonSound();
    GameActions::OnBackToMenu.Rise();
}

void GameRoomUIController::Describe(Schema<GameRoomUIController>& schema) {
    schema.Extends<RoomButtons>()
        .Field("BulletsAndStatusList", &GameRoomUIController::BulletsAndStatusList)
        .Field("previousButton", &GameRoomUIController::previousButton)
        .Field("nextButton", &GameRoomUIController::nextButton)
        .Field("tutorialHand", &GameRoomUIController::tutorialHand)
        .Field("skinsButton", &GameRoomUIController::skinsButton)
        .Field("showSkinsAfterLevel", &GameRoomUIController::showSkinsAfterLevel)
        .Operation("NextLevel", &GameRoomUIController::NextLevel)
        .Operation("PreviousLevel", &GameRoomUIController::PreviousLevel);
}

void GameRoomUIController::OnCreated() {
    bulletsAndStatusInstance = BulletsAndStatusList.Instantiate({.parent = &Object()});
    bullets = bulletsAndStatusInstance->FindInChildren<UI_BulletsList>();
}

void GameRoomUIController::InitializeStatusBar(GameMode gameMode, int levelsInSequence, int levelNumber) {
    levelStatus = bulletsAndStatusInstance->FindInChildren<UI_LevelStatusList>();
    // The instance is the same for every mode, so the status list is removed here where it has no
    // run of levels to show.
    if (gameMode != GameMode::Standard) return levelStatus->Object().Destroy();
    levelStatus->Initialize(levelsInSequence);
    levelStatus->SetLevelAsActive(levelNumber);
}

void GameRoomUIController::ShowOpenWays(bool previous, bool next) const {
    // Only the alpha changes here; NextLevel and PreviousLevel check the target themselves when
    // they are called.
    previousButton->SetAlpha(previous ? 1 : DIMMED_ALPHA);
    nextButton->SetAlpha(next ? 1 : DIMMED_ALPHA);
}

void GameRoomUIController::NextLevel() {
    auto* room = FindInScene<GameController>();
    // The check comes first, so a press with no level to go to ends without involving OrbelAd.
    if (room->CanLoadLevel(room->CurrentLevelID() + 1))
        GameEndPermissions::OrbelAd({room, &GameController::LoadNextLevel});
}

void GameRoomUIController::PreviousLevel() {
    auto* room = FindInScene<GameController>();
    // The same check one id lower; the room decides whether that level can be loaded.
    if (room->CanLoadLevel(room->CurrentLevelID() - 1))
        GameEndPermissions::OrbelAd({room, &GameController::LoadPreviousLevel});
}

void GameRoomBannerAds::Describe(Schema<GameRoomBannerAds>& schema) {
    schema.Field("GameRoomScene", &GameRoomBannerAds::GameRoomScene)
        .Field("hideOnDisable", &GameRoomBannerAds::hideOnDisable);
}

}  // namespace game
