#pragma once

#include "game/foundation/scene_reference.hpp"
#include "game/play/hud/bullets_list.hpp"
#include "game/play/hud/level_status_list.hpp"
#include "game/play/level_data.hpp"
#include "game/play/tutorial_hand.hpp"

namespace game {

/// What every kind of room has on its HUD: a way out and a fresh start.
class RoomButtons : public Component {
public:
    static void Describe(Schema<RoomButtons>& schema);

    UiButton& ExitButton() const { return *exitButton; }
    UiButton& RestartButton() const { return *restartButton; }

    void OnRestart();
    void OnBackToMainMenu();

private:
    void Restart();

    Ref<UiButton> exitButton;
    Ref<UiButton> restartButton;
};

/// The HUD of a level.
class GameRoomUIController final : public RoomButtons {
public:
    static void Describe(Schema<GameRoomUIController>& schema);

    UI_BulletsList& Bullets() const { return *bullets; }
    /// Null outside the standard mode.
    UI_LevelStatusList* LevelStatus() const { return levelStatus.Get(); }

    /// `levelNumber` counts from 0 within the run.
    void InitializeStatusBar(GameMode gameMode, int levelsInSequence, int levelNumber);
    /// Dims a button that leads nowhere.
    void ShowOpenWays(bool previous, bool next) const;

    void NextLevel();
    void PreviousLevel();

    Ref<Tutorial::TutorialHand> tutorialHand;
    Ref<SceneObject> skinsButton;
    /// The first level that has the skins button.
    int showSkinsAfterLevel = 9;

private:
    void OnCreated() override;

    Template<> BulletsAndStatusList;
    Ref<CanvasGroup> previousButton;
    Ref<CanvasGroup> nextButton;

    Ref<SceneObject> bulletsAndStatusInstance;
    Ref<UI_BulletsList> bullets;
    Ref<UI_LevelStatusList> levelStatus;
};

/// Holds the place of a banner in the game room, which shows none.
class GameRoomBannerAds final : public Component {
public:
    static void Describe(Schema<GameRoomBannerAds>& schema);

private:
    SceneReference GameRoomScene;
    bool hideOnDisable = false;
};

}  // namespace game
