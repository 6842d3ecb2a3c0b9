#pragma once

#include "engine/audio/audio_source.hpp"
#include "game/foundation/back_manager.hpp"
#include "game/play/bullet_type.hpp"
#include "game/play/end_panels_factory.hpp"
#include "game/play/level_data.hpp"

namespace engine {
class Camera;
}

namespace game {

class BallTarget;
class EnemiesSkinsSetter;
class EnemyController;
class GameRoomUIController;
class LevelBackgroundManager;
class LevelInfoPanel;
class ModeUnlockedFactory;
class TutorialController;
class TutorialGreyOut;
struct CameraData;

/// Names the tutorial that opens a level.
struct TutorialData {
    static void Describe(Schema<TutorialData>& schema);

    GameMode gameMode = GameMode::Standard;
    int worldId = 0;
    /// Counted within the world.
    int levelId = 0;
    Template<TutorialController> tutorialObject;
};

enum class LevelOutcome { Playing, Won, Lost };

/// Runs the game room: builds the chosen level, opens it, decides it, pays for it and leads on.
class GameController : public Component, public IBackAction {
public:
    static void Describe(Schema<GameController>& schema);

    /// The world whose looks the things in the scene wear: 1 when there is no controller.
    static int WorldOfScene();

    const SinglePlayerGameData& Played() const { return gameData; }
    int CurrentLevelID() const { return Level().absoluteLevelId; }
    virtual int CurrentWorldId() const { return Level().worldId; }
    /// False once the level is decided or the room is being left.
    bool ActionsAllowed() const { return !isGameExiting && !specialPanelVisible(); }
    LevelOutcome Outcome() const { return outcome; }
    int BulletsLeft() const;
    int EnemiesLeft() const { return static_cast<int>(spawnedEnemies.size()); }
    int GatesLeft() const { return static_cast<int>(spawnedGates.size()); }
    GameRoomUIController& GameRoomUI() const;

    bool CanLoadLevel(int absoluteLevelId) const;
    /// These two do nothing when that level is missing or locked.
    void LoadNextLevel() { LoadLevel(CurrentLevelID() + 1); }
    void LoadPreviousLevel() { LoadLevel(CurrentLevelID() - 1); }
    void OnBackAction() override { OnBackToMenu(); }
    Routine GoToGameRoomDelayed();
    /// Wins the level and goes on to the next without the win panel.
    Routine LoadNextLevelSkipPanel();
    float GetWinPanelWaitTime() const;

private:
    /// What a win is worth.
    struct Win {
        /// In all modes, before this win.
        int initialStars = 0;
        int oldStars = 0;
        int newStars = 0;
        int coins = 0;
        int bulletsLeft = 0;
        bool recorded = false;
        bool paid = false;
    };

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnDestroyed() override;

    const LevelData& Level() const { return *gameData.LevelData(); }
    bool specialPanelVisible() const { return outcome != LevelOutcome::Playing; }

    // Setting up and leaving: game_controller.cpp.
    void RegisterHandlers();
    void TakeLevel();
    void BuildLevel();
    void OfferSkins();
    void PointAtSkinsButton();
    void PrepareHud();
    void ShowOpenWays() const;
    const TutorialData* FindTutorial() const;
    Routine OpenLevel();
    void OnPlayerShoot(SceneObject& projectile);
    void LoadLevel(int absoluteLevelId);
    void BeginLeaving();
    Routine OnRestartLevel();
    void OnBackToMenu();
    void OnNextLevel();

    // Winning and losing: game_controller_outcome.cpp.
    void OnEnemySpawned(EnemyController& enemy) { spawnedEnemies.push_back(&enemy); }
    void OnEnemyDie(EnemyController& enemy);
    void TestWinByKill();
    void OnBallHitTarget(BallTarget& gate);
    void OnBulletDestroyed();
    void OnHostageDie();
    void OnSkipLevel();
    void OnThreeStarsGain();
    /// False when it is too late for that.
    bool Decide(LevelOutcome result);
    void WinGame();
    Routine WinGameByGoal();
    Routine ShowWinPanel();
    Routine Celebrate();
    void OnDiscountPanelClosedOnNextLevel();
    void RecordWin();
    void StoreProgress(int stars) const;
    void SaveAll() const;
    void PayCoins();
    void AnnounceWin() const;
    void OnLoseNoBullets();
    void ShowLosePanel(EndPanelsFactory::LoseType type);

    Ref<GameRoomUIController> _gameRoomUI;
    Ref<EndPanelsFactory> endPanelsFactory;
    Ref<game::ModeUnlockedFactory> ModeUnlockedFactory;
    Asset<std::vector<TutorialData>> tutorials;
    Ref<EnemiesSkinsSetter> skinsSetter;
    Ref<LevelBackgroundManager> levelBackground;
    /// Points at the skins button until the player has been there.
    Ref<TutorialGreyOut> TutorialGrey;
    Template<LevelInfoPanel> levelInfoPanelPrefab;
    Template<LevelInfoPanel> levelInfoPanelPrefabBoss;
    Template<> awesomeGoalPanel;
    Ref<Camera> mainCamera;
    Asset<CameraData> cameraData;
    std::vector<BulletSprites> bulletSpritesList;
    Ref<AudioSource> startLevelSound;
    Ref<AudioSource> loseSound;

    SinglePlayerGameData gameData;
    BulletSprites currentBulletSprites;
    int initialBullets = 0;
    int initialGoldBullets = 0;
    bool isGameExiting = false;
    LevelOutcome outcome = LevelOutcome::Playing;
    std::optional<Win> win;
    // Only counted and compared, never followed.
    std::vector<const EnemyController*> spawnedEnemies;
    std::vector<const BallTarget*> spawnedGates;
};

/// Stands in for the controller where a level is only looked at: it builds nothing, and says which world it is.
class TestingGameController final : public GameController {
public:
    static void Describe(Schema<TestingGameController>& schema);

    int CurrentWorldId() const override { return worldId; }

private:
    void OnCreated() override {}
    void OnFirstFrame() override {}

    int worldId = 1;
};

}  // namespace game
