#pragma once

#include <array>
#include <string>

#include "game/play/game_data.hpp"

namespace game {

/// The numbers are part of the progress files' names.
enum class GameMode { Non, Standard, Grenades, Hard, Puzzle, Count };

inline constexpr std::array PLAYABLE_MODES{GameMode::Standard, GameMode::Grenades, GameMode::Hard, GameMode::Puzzle};

enum class WinCondition { Kill, Goal };

/// A level's entry in its mode's catalogue.
struct LevelData {
    int AllBullets() const { return goldBulletCount + GameData::NORMAL_BULLETS; }
    bool IsFirstLevel() const { return levelId == 1; }

    /// Counted through the mode, from 1.
    int absoluteLevelId = 0;
    int worldId = 0;
    /// Counted within the world, from 1.
    int levelId = 0;
    int goldBulletCount = 0;
    WinCondition winCondition = WinCondition::Kill;
};

/// A world's entry in its mode's catalogue.
struct WorldData {
    int worldId = 0;
    /// The key of a text.
    std::string worldName;
    /// That of world 1 unlocks the mode.
    int starsToUnlock = 0;
};

/// Names a level of a mode.
class SinglePlayerGameData {
public:
    SinglePlayerGameData() = default;
    SinglePlayerGameData(GameMode mode, const game::LevelData* levelData) : mode(mode), levelData(levelData) {}

    GameMode Mode() const { return mode; }
    /// The catalogue's record, which lasts the whole run. Null when no level is chosen.
    const game::LevelData* LevelData() const { return levelData; }

private:
    GameMode mode = GameMode::Non;
    const game::LevelData* levelData = nullptr;
};

}  // namespace game
