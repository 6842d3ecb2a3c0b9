/*
 * Sets up a level scene, opens play and leads out to another level or the menu. On creation it
 * registers its event handlers, takes the chosen level from Globals, builds it and fills the HUD;
 * on the first frame OpenLevel holds input back until a tutorial or intro card has closed. Leaving
 * works through shared state: the next level or the menu's flags are written first, then the scene
 * is loaded. isGameExiting marks that the scene is on its way out.
 */
#include "game/play/game_controller.hpp"

#include "game/commerce/analytics_controller.hpp"
#include "game/commerce/store/ads_discount.hpp"
#include "game/enemies/enemy_skin.hpp"
#include "game/enemies/health_pack.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/loading_canvas_controller.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/play/ball.hpp"
#include "game/play/game_mode_data.hpp"
#include "game/play/game_progress.hpp"
#include "game/play/gameplaye_helper.hpp"
#include "game/play/goal_net.hpp"
#include "game/play/hud/game_room_ui.hpp"
#include "game/play/hud/level_info_panel.hpp"
#include "game/play/level_setup.hpp"
#include "game/play/level_view.hpp"
#include "game/play/tutorial_controller.hpp"
#include "game/play/tutorial_grey_out.hpp"
#include "game/play/tutorial_hand.hpp"
#include "game/props/rocket.hpp"
#include "game/screens/main_menu_controller.hpp"
#include "game/screens/mode_unlocked.hpp"

namespace game {
namespace {

constexpr float DELAYED_RELOAD_TIME = 3;

// Needs a mode that has a catalogue, since the result is dereferenced at once.
const GameModeData& CatalogueOf(GameMode mode) {
    return *GameModeDataManager::instance()->GetGameModeData(mode);
}

}  // namespace

void TutorialData::Describe(Schema<TutorialData>& schema) {
    schema.Field("gameMode", &TutorialData::gameMode)
        .Field("worldId", &TutorialData::worldId)
        .Field("levelId", &TutorialData::levelId)
        .Field("tutorialObject", &TutorialData::tutorialObject);
}

void GameController::Describe(Schema<GameController>& schema) {
    schema.Field("_gameRoomUI", &GameController::_gameRoomUI)
        .Field("endPanelsFactory", &GameController::endPanelsFactory)
        .Field("ModeUnlockedFactory", &GameController::ModeUnlockedFactory)
        .Field("tutorials", &GameController::tutorials)
        .Field("skinsSetter", &GameController::skinsSetter)
        .Field("levelBackground", &GameController::levelBackground)
        .Field("TutorialGrey", &GameController::TutorialGrey)
        .Field("levelInfoPanelPrefab", &GameController::levelInfoPanelPrefab)
        .Field("levelInfoPanelPrefabBoss", &GameController::levelInfoPanelPrefabBoss)
        .Field("awesomeGoalPanel", &GameController::awesomeGoalPanel)
        .Field("mainCamera", &GameController::mainCamera)
        .Field("cameraData", &GameController::cameraData)
        .Field("bulletSpritesList", &GameController::bulletSpritesList)
        .Field("startLevelSound", &GameController::startLevelSound)
        .Field("loseSound", &GameController::loseSound);
}

void TestingGameController::Describe(Schema<TestingGameController>& schema) {
    schema.Field("worldId", &TestingGameController::worldId);
}

// Lets code without a controller at hand ask for the world; a scene that has none counts as world
// 1.
int GameController::WorldOfScene() {
    const auto* controller = FindInScene<GameController>();
    return controller ? controller->CurrentWorldId() : 1;
}

GameRoomUIController& GameController::GameRoomUI() const {
    return *_gameRoomUI;
}

int GameController::BulletsLeft() const {
    return _gameRoomUI->Bullets().BulletsLeft();
}

void GameController::OnCreated() {
    // Registered before the level is built, so that events raised while it spawns already arrive
    // here.
    RegisterHandlers();
    try {
        TakeLevel();
        BuildLevel();
    } catch (const DataError& failure) {
        LogError("The level cannot be played: {}", failure.what());
        // Keeps OnFirstFrame from opening a level that was not built. The HUD is hidden as well,
        // until the menu has loaded.
        isGameExiting = true;
        _gameRoomUI->Object().Root().SetActive(false);
        LoadingCanvasController::LoadScene(MAIN_MENU_SCENE);
        return;
    }
    // Has to follow BuildLevel, which picks the bullet sprites that the HUD shows.
    PrepareHud();
    AudioController::instance()->MuteInGameSounds(false);
    AudioController::instance()->TransitionToGameSnapshoot();
    // Both flags are static and outlive the scene, so a value set during the last level must be
    // cleared here.
    BallBehaviour::DESTROY_BULLETS = false;
    RocketBehaviour::DESTROY_ROCKETS = false;
    // Searched after the build, so that gates belonging to the spawned level are found too.
    for (const BallTarget* gate : FindAllInScene<BallTarget>()) spawnedGates.push_back(gate);
}

void GameController::RegisterHandlers() {
    GameActions::OnPlayerShoot.Register(this, &GameController::OnPlayerShoot);
    GameActions::OnEnemySpawned.Subscribe(this, &GameController::OnEnemySpawned);
    GameActions::OnSpecificEnemyDie.Subscribe(this, &GameController::OnEnemyDie);
    HealthPack::OnWasted.Subscribe(this, &GameController::TestWinByKill);
    Ragdoll2D::OnReviveEnded.Subscribe(this, &GameController::TestWinByKill);
    GameActions::OnBallHitTarget.Subscribe(this, &GameController::OnBallHitTarget);
    GameActions::OnHostageDie.Register(this, &GameController::OnHostageDie);
    GameActions::OnBulletDestroyed.Register(this, &GameController::OnBulletDestroyed);
    GameActions::OnRestartLevel.Register(this, &GameController::OnRestartLevel);
    GameActions::OnBackToMenu.Register(this, &GameController::OnBackToMenu);
    GameActions::OnPlayNext.Register(this, &GameController::OnNextLevel);
    GameActions::OnSkipLevel.Register(this, &GameController::OnSkipLevel);
    GameActions::OnThreeStarsBought.Register(this, &GameController::OnThreeStarsGain);
}

void GameController::TakeLevel() {
    const Ref<Globals> globals = Globals::instance();
    // With no mode chosen, play starts at level 1 of the standard mode. This has to come before
    // gameData is read from Globals.
    if (globals->gameData.Mode() == GameMode::Non) GameplayeHelper::InitializeGameData(GameMode::Standard, 1);
    gameData = globals->gameData;
    // The lines below, and the build, read the level's data, so an id outside the catalogue ends
    // here and OnCreated turns back to the menu.
    if (!gameData.LevelData()) throw DataError(fmt::format("the mode {} has no such level", EnumName(gameData.Mode())));
    initialBullets = Level().AllBullets();
    initialGoldBullets = Level().goldBulletCount;
}

void GameController::BuildLevel() {
    skinsSetter->currentWorldId = Level().worldId;
    const SceneObject& root = LevelsFactory::LevelsBuilder::SpawnLevel(gameData.Mode(), CurrentLevelID());
    auto* level = root.Find<LevelPrefabData>();
    // Not a DataError: the controller carries on with the HUD, but camera fit, sprites,
    // background, OnLevelLoaded and the skins offer are skipped.
    if (!level) return LogError("{} prefab doesn't have script LevelPrefabData which is really needed!", root.Name());

    cameraData->Fit(*mainCamera, level->levelSize);
    const auto sprites = std::ranges::find(bulletSpritesList, level->bulletType, &BulletSprites::bulletType);
    // When the list has no entry for this bullet type, the current sprites stay as they are.
    if (sprites != bulletSpritesList.end()) currentBulletSprites = *sprites;
    levelBackground->SetBackground(CurrentWorldId());
    GameActions::OnLevelLoaded.Raise(*level);
    if (CurrentLevelID() >= _gameRoomUI->showSkinsAfterLevel) OfferSkins();
}

void GameController::OfferSkins() {
    // The grey comes once the level's tutorial or intro card has closed: it would hide them.
    if (_gameRoomUI->skinsButton) _gameRoomUI->skinsButton->SetActive(true);
}

void GameController::PointAtSkinsButton() {
    // The pointer is for players who have not finished the tutorial and still have default body
    // skins to unlock. It also needs the button to be visible, which OfferSkins sees to from a
    // certain level on.
    const bool needsPointer =
        !UserPreferences::Data().tutorialFinished &&
        !SkinsManager::instance()->AreAllSkinsUnlockedByType(SkinPartType::Body, SkinUnlockType::DEFUALT);
    if (!needsPointer || !_gameRoomUI->skinsButton || !_gameRoomUI->skinsButton->IsActive()) return;
    TutorialGrey->Object().SetActive(true);
    TutorialGrey->GreyoutExceptObjects({_gameRoomUI->skinsButton});
}

void GameController::PrepareHud() {
    _gameRoomUI->Bullets().InitializeBulletSprites(initialBullets, initialGoldBullets, currentBulletSprites);
    // Position comes first in the pair, but the status bar takes the length first.
    const auto [position, length] = CatalogueOf(gameData.Mode()).GetLevelSequenceNumbers(CurrentLevelID());
    _gameRoomUI->InitializeStatusBar(gameData.Mode(), length, position);
    ShowOpenWays();
}

void GameController::ShowOpenWays() const {
    _gameRoomUI->ShowOpenWays(CanLoadLevel(CurrentLevelID() - 1), CanLoadLevel(CurrentLevelID() + 1));
}

void GameController::OnFirstFrame() {
    // Waits for the first frame because OnCreated may have failed and already be loading the menu.
    if (!isGameExiting) Start(OpenLevel());
}

// Matches the world and the level's number within it, not the absolute id. Null when the level has
// no tutorial.
const TutorialData* GameController::FindTutorial() const {
    const auto tutorial = std::ranges::find_if(*tutorials, [this](const TutorialData& entry) {
        return entry.gameMode == gameData.Mode() && entry.worldId == Level().worldId &&
               entry.levelId == Level().levelId;
    });
    return tutorial == tutorials->end() ? nullptr : &*tutorial;
}

Routine GameController::OpenLevel() {
    _gameRoomUI->tutorialHand->ToggleTutorialHand(false);
    GameActions::OnInputEnableChanged.Rise(false);

    Ref<SceneObject> opening;
    if (const TutorialData* tutorial = FindTutorial()) {
        opening = tutorial->tutorialObject.Instantiate().Object();
    } else if (CurrentLevelID() != *LevelInfoPanel::lastLevelID) {
        const bool wonByGoal = Level().winCondition == WinCondition::Goal;
        // Levels won by a goal get the boss card.
        LevelInfoPanel& intro = (wonByGoal ? levelInfoPanelPrefabBoss : levelInfoPanelPrefab).Instantiate();
        intro.Initialize();
        LevelInfoPanel::lastLevelID = CurrentLevelID();
        intro.AnimatePanel(LevelInfoPanel::USUAL_DELAY);
        startLevelSound->Play();
        opening = intro.Object();
    }
    while (opening) co_await NextFrame();
    PointAtSkinsButton();

    // Asks again instead of simply passing true, because things may have changed during the wait.
    GameActions::OnInputEnableChanged.Rise(ActionsAllowed());
    AnalyticsController::OnLevelStarted(gameData.Mode(), Level().levelId);
}

void GameController::OnPlayerShoot(SceneObject& /*projectile*/) {
    // Must come before the check below: the last shot brings the count to 0, and that locks input
    // at once.
    _gameRoomUI->Bullets().UseBullet();
    if (BulletsLeft() <= 0) GameActions::OnInputEnableChanged.Rise(false);
}

void GameController::OnPause(bool paused) {
    if (paused && ActionsAllowed()) UserPreferences::Save();
}

// A level missing from the catalogue is closed. On level 5, level 4 is open without asking the
// progress, while 5 and 6 need unlockAll or an unlocked entry in the progress.
bool GameController::CanLoadLevel(int absoluteLevelId) const {
    if (!CatalogueOf(gameData.Mode()).GetLevel(absoluteLevelId)) return false;
    return absoluteLevelId < CurrentLevelID() || Globals::instance()->unlockAll ||
           !GameProgress::instance()->GetProgress(gameData.Mode())->GetLevelStatus(absoluteLevelId).isLocked;
}

void GameController::LoadLevel(int absoluteLevelId) {
    // A closed or missing level is ignored silently, and the current one plays on.
    if (!CanLoadLevel(absoluteLevelId)) return;
    // The new scene's TakeLevel reads this data, so it must be written before the scene loads.
    GameplayeHelper::InitializeGameData(gameData.Mode(), absoluteLevelId);
    LoadingCanvasController::LoadSceneNoLoadingPanel(GAME_ROOM_SCENE);
}

void GameController::BeginLeaving() {
    isGameExiting = true;
    GameActions::OnInputEnableChanged.Rise(false);
}

Routine GameController::OnRestartLevel() {
    BeginLeaving();
    GameActions::OnLevelUnfinished.Raise();
    // Looked for after the raise, so a discount panel that a listener opens in answer is noticed.
    // The reload then waits until it has closed.
    if (FindInScene<UI_AdsDiscountPanel>()) {
        co_await While(FindInScene<UI_AdsDiscountPanel>);
        LoadingCanvasController::LoadSceneNoLoadingPanel(GAME_ROOM_SCENE);
    } else {
        LoadingCanvasController::LoadScene(GAME_ROOM_SCENE);
    }
}

void GameController::OnBackToMenu() {
    // These are static and survive the scene change, so they carry the request over to the menu.
    MainMenuController::hasToOpenPicker = true;
    MainMenuController::modeUnlocked = gameData.Mode();
    BeginLeaving();
    AudioController::instance()->PlayButtonSound();
    UserPreferences::Save();
    LoadingCanvasController::LoadScene(MAIN_MENU_SCENE);
}

void GameController::OnNextLevel() {
    isGameExiting = true;
    // After the last level there is no next one: the menu is asked to scroll its picker to the
    // bottom, and OnBackToMenu does the rest, saving included.
    if (const LevelData* next = GameplayeHelper::GetNextLevel(gameData.Mode(), Level())) {
        GameplayeHelper::InitializeGameData(gameData.Mode(), *next);
        LoadingCanvasController::LoadSceneNoLoadingPanel(GAME_ROOM_SCENE);
    } else {
        MainMenuController::scrollToBottomOpenedPicker = true;
        OnBackToMenu();
    }
}

Routine GameController::GoToGameRoomDelayed() {
    // Waits in real seconds, not with the Seconds used for gameplay delays.
    co_await RealSeconds(DELAYED_RELOAD_TIME);
    LoadingCanvasController::LoadSceneNoLoadingPanel(GAME_ROOM_SCENE);
}

}  // namespace game
