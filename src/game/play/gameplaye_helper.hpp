#pragma once

#include "game/play/level_data.hpp"

namespace game {

/// Chooses the level that the game room plays, and prices its stars.
struct GameplayeHelper {
    /// When the catalogue has no such level, only the mode is stored and the result is null.
    static const LevelData* InitializeGameData(GameMode mode, int absoluteLevelId);
    static void InitializeGameData(GameMode mode, const LevelData& level);
    /// Null after the mode's last level.
    static const LevelData* GetNextLevel(GameMode mode, const LevelData& level);

    /// Whether the next level is still locked.
    static bool CanLevelBeSkipped(GameMode mode, const LevelData& level);
    static bool NeedShowPapers(const LevelData& level) { return level.IsFirstLevel() && IsFirstEnter(level); }
    /// Whether this level of the standard mode has yet to be won.
    static bool IsFirstEnter(const LevelData& level);

    static int GetMoneyForStars(int stars);
    /// Only the stars above the level's best are paid.
    static int GetWonMoney(int oldStars, int newStars);
};

}  // namespace game
