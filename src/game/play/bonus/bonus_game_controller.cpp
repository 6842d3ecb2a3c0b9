/*
 * Runs a bonus stage from the intro panel to the payout and on to the next scene. Creation builds
 * the level and fits the camera, then OpenStage holds input back until the intro has gone. The
 * first ball destroyed ends the stage: the coins are paid, progress is saved and ShowWinPanel
 * leads on. Two flags, for ending and for leaving, decide through ActionsAllowed whether a
 * destroyed ball still counts.
 */
#include "game/play/bonus/bonus_game_controller.hpp"

#include "engine/scene/scene.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/loading_canvas_controller.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/foundation/saturated.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/play/ball.hpp"
#include "game/play/grenade.hpp"
#include "game/props/rocket.hpp"
#include "game/screens/main_menu_controller.hpp"

namespace game {
namespace {

constexpr float WIN_PANEL_DELAY = 2;

}  // namespace

void BonusGameController::Describe(Schema<BonusGameController>& schema) {
    schema.Field("coinsCounter", &BonusGameController::coinsCounter)
        .Field("levelInfoPanelPrefab", &BonusGameController::levelInfoPanelPrefab)
        .Field("bonusLevelsLibrary", &BonusGameController::bonusLevelsLibrary)
        .Field("mainCamera", &BonusGameController::mainCamera)
        .Field("cameraData", &BonusGameController::cameraData)
        .Field("winPanelPrefab", &BonusGameController::winPanelPrefab);
}

int BonusGameController::GetGameModeBulletsExisting() {
    return *BallBehaviour::BULLETS_EXISTS + *GrenadeBehaviour::GRENADES_EXISTS;
}

void BonusGameController::OnCreated() {
    GameActions::OnBulletDestroyed.Register(this, &BonusGameController::RequestEndLevel);
    GameActions::OnBackToMenu.Register(this, &BonusGameController::OnBackToMenu);
    GameActions::OnPlayNext.Register(this, &BonusGameController::OnNextLevel);

    // The level has to be created first, because the camera is fitted to its size.
    cameraData->Fit(*mainCamera, bonusLevelsLibrary->GetLevelToSpawn().Instantiate().levelSize);
    // These flags are static and outlive a scene, so a value left by an earlier stage would cut
    // this one short.
    BallBehaviour::DESTROY_BULLETS = false;
    RocketBehaviour::DESTROY_ROCKETS = false;
}

Routine BonusGameController::OpenStage() {
    // The Ref turns empty once the panel is destroyed, and that ends the wait below.
    const Ref<LevelInfoPanel> intro = levelInfoPanelPrefab.Instantiate();
    intro->AnimatePanel(LevelInfoPanel::USUAL_DELAY);
    GameActions::OnInputEnableChanged.Rise(false);
    while (intro) co_await NextFrame();
    GameActions::OnInputEnableChanged.Rise(true);
}

void BonusGameController::RequestEndLevel() {
    // Balls are also destroyed when the scene is torn down, and that must not pay out. Once the
    // flag below is set, later balls return here too, so the coins are paid once.
    if (!ActionsAllowed() || IsSceneUnloading()) return;
    specialPanelVisible = true;
    GameActions::OnInputEnableChanged.Rise(false);

    // Paid and saved before the win panel's delay, so leaving during those two seconds doesn't
    // forfeit the coins.
    PlayerCurrency::AddMoney(coinsCounter->CoinsCount());
    int& completed = UserPreferences::Data().levelsCompleted;
    // The sum is made in 64 bits, as adding 1 to the largest int would overflow.
    completed = Saturated(std::int64_t{completed} + 1);
    UserPreferences::Save();
    Start(ShowWinPanel());
}

Routine BonusGameController::ShowWinPanel() {
    co_await Seconds(WIN_PANEL_DELAY);
    if (winPanelPrefab) {
        const Ref<SceneObject> panel = winPanelPrefab.Instantiate();
        while (panel) co_await NextFrame();
    }
    // The player may have left through the menu or the next button meanwhile, and a second scene
    // load must not follow.
    if (!isGameExiting) OnNextLevel();
}

void BonusGameController::OnBackToMenu() {
    MainMenuController::hasToOpenPicker = true;
    // Set before loading, so that balls destroyed on the way out don't end the stage and pay.
    isGameExiting = true;
    GameActions::OnInputEnableChanged.Rise(false);
    AudioController::instance()->PlayButtonSound();
    LoadingCanvasController::LoadScene(MAIN_MENU_SCENE);
}

void BonusGameController::OnNextLevel() {
    isGameExiting = true;
    LoadingCanvasController::LoadScene(GAME_ROOM_SCENE);
}

}  // namespace game
