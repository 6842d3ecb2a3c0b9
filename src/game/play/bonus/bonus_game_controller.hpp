#pragma once

#include "game/play/bonus/bonus_levels.hpp"
#include "game/play/bonus/coins.hpp"
#include "game/play/hud/level_info_panel.hpp"

namespace game {

/// Runs a bonus stage: one ball through floating coins, which are paid out when it is gone. Nothing leads to one.
class BonusGameController final : public Component {
public:
    static void Describe(Schema<BonusGameController>& schema);

    bool ActionsAllowed() const { return !isGameExiting && !specialPanelVisible; }
    /// Balls and grenades in flight.
    static int GetGameModeBulletsExisting();

private:
    void OnCreated() override;
    void OnFirstFrame() override { Start(OpenStage()); }

    Routine OpenStage();
    void RequestEndLevel();
    Routine ShowWinPanel();
    void OnBackToMenu();
    void OnNextLevel();

    Ref<CoinsCounter> coinsCounter;
    Template<LevelInfoPanel> levelInfoPanelPrefab;
    Asset<BonusLevelsLibrary> bonusLevelsLibrary;
    Ref<Camera> mainCamera;
    Asset<CameraData> cameraData;
    Template<> winPanelPrefab;

    bool isGameExiting = false;
    bool specialPanelVisible = false;
};

}  // namespace game
