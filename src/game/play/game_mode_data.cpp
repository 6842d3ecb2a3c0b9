/*
 * Loads the levels and worlds of each mode and answers questions about them by number.
 * GameModeDataManager builds one GameModeData per playable mode, and each of these parses its two
 * assets once. Lookups go through GetLevel and GetWorld, whose null for a number out of range is
 * what ends the searches for neighbouring levels.
 */
#include "game/play/game_mode_data.hpp"

#include "game/play/catalogue_parsers.hpp"

namespace game {

GameModeData::GameModeData(game::GameMode mode, std::string_view levelsAsset, std::string_view worldsAsset)
    : GameModeData(mode, LevelDataParser::ParseLevelData(levelsAsset), WorldDataParser::ParseWorldData(worldsAsset)) {}

const LevelData* GameModeData::GetLevel(int absoluteLevelId) const {
    // Ids start at 1 and the list at 0, so with 20 levels id 20 reads index 19, and ids 0 and 21
    // give null.
    return absoluteLevelId >= 1 && absoluteLevelId <= OverallLevels() ? levelsData[absoluteLevelId - 1].get() : nullptr;
}

std::vector<const LevelData*> GameModeData::GetWorldLevels(int worldId) const {
    std::vector<const LevelData*> levels;
    for (const auto& level : levelsData) {
        if (level->worldId == worldId) levels.push_back(level.get());
    }
    return levels;
}

bool GameModeData::IsLastWorldLevel(int absoluteLevelId) const {
    const LevelData* level = GetLevel(absoluteLevelId);
    const LevelData* next = GetLevel(absoluteLevelId + 1);
    // Also true for the mode's final level, which has no next one, and for an id that does not
    // exist.
    return !level || !next || next->worldId != level->worldId;
}

// With goal levels at 5 and 10 and kill levels between, level 7 walks back to 6 and on to 10,
// giving position 1 and length 5. Goal level 5 closes its own run, so it gets position 4 and
// length 5.
LevelSequenceNumbers GameModeData::GetLevelSequenceNumbers(int absoluteLevelId) const {
    const auto isKillLevel = [this](int id) {
        return GetLevel(id) && GetLevel(id)->winCondition == WinCondition::Kill;
    };
    int first = absoluteLevelId;
    while (isKillLevel(first - 1)) --first;
    int last = absoluteLevelId;
    while (isKillLevel(last)) ++last;
    return {.position = absoluteLevelId - first, .length = last - first + 1};
}

std::string GameModeData::GetLevelsDetailsString() const {
    std::string details;
    for (const auto& level : levelsData) {
        details += fmt::format("Lvl:{}{}{} Bullets:{}({})\n", level->absoluteLevelId, level->worldId, level->levelId,
                               level->AllBullets(), level->goldBulletCount);
    }
    return details;
}

const WorldData* GameModeData::GetWorld(int worldId) const {
    return worldId >= 1 && worldId <= std::ssize(worldsData) ? &worldsData[worldId - 1] : nullptr;
}

void GameModeDataManager::OnCreated() {
    // The list is filled only here, so the pointers that GetGameModeData hands out into it stay
    // good.
    gameModesData = {
        {GameMode::Standard, "LevelsData", "WorldsData"},
        {GameMode::Grenades, "GrenadesLevelsData", "GrenadesWorldsData"},
        {GameMode::Hard, "HardLevelsData", "HardWorldsData"},
        {GameMode::Puzzle, "PuzzleLevelsData", "PuzzleWorldsData"},
    };
}

const GameModeData* GameModeDataManager::GetGameModeData(GameMode mode) const {
    const auto found = std::ranges::find(gameModesData, mode, &GameModeData::GameMode);
    return found != gameModesData.end() ? &*found : nullptr;
}

int GameModeDataManager::TotalStarsCount() const {
    int stars = 0;
    for (const GameModeData& data : gameModesData) stars += data.TotalStarsCountInMode();
    return stars;
}

}  // namespace game
