#pragma once

#include "engine/ui/ui.hpp"
#include "game/play/level_data.hpp"
#include "game/prelude.hpp"

namespace game {

class GameModeButton;
class GameModePanelController;
class MoneyPanelController;
class UI_LevelPicker;

/// Runs the main menu: opens the modes that the stars have earned, and leads on to the levels.
class MainMenuController final : public Component {
public:
    static void Describe(Schema<MainMenuController>& schema);

    void OnPlayButtonPressed();
    void OnLevelsButtonPressed() { OnGameModeButtonPressed(GameMode::Standard); }
    void OnGameModeButtonPressed(GameMode mode);
    void GameModeButtonClicked();
    void OnSkinsMenuButtonPressed();

    /// The world that the standard mode has reached.
    static const WorldData* GetLastUnlockedWorld();
    Routine GoToGameRoomDelayed();

    // What the game room leaves for the menu. Once set, every menu of the run opens with the picker of `modeUnlocked`.
    static inline PerRun<bool> hasToOpenPicker;
    static inline PerRun<bool> scrollToBottomOpenedPicker;
    static inline PerRun<GameMode> modeUnlocked;
    /// The start-up house ad is still to come in this run.
    static inline PerRun<bool> showHomeAd{true};

private:
    static constexpr std::string_view BannerPlacement = "BannerPlacement";

    void OnCreated() override;
    void OnFirstFrame() override;
    /// True when that has unlocked a mode.
    bool RefreshModeButtons();
    void OpenPicker(GameMode mode);
    void HideExtrasFromNewcomer();

    Template<UI_LevelPicker> levelPickerPrefab;
    Template<> worldBeginPrefab;
    Template<> skinsMenuPrefab;
    Template<GameModePanelController> gameModePanelPrefab;
    Ref<SceneObject> achievmentsButton;
    Ref<SceneObject> coinsForAdsButton;
    std::vector<Ref<GameModeButton>> gameModeButtons;
    Ref<UiRect> scalableContent;
    Ref<UiImage> PlayButtonImage;
    Ref<UiRect> LogoTransform;
    Ref<MoneyPanelController> moneyPanelController;
};

}  // namespace game
