#pragma once

#include "game/foundation/singleton.hpp"
#include "game/play/level_data.hpp"

namespace game {

/// Where a level stands in its run: the levels after one goal level, up to and including the next.
struct LevelSequenceNumbers {
    /// From 0.
    int position;
    int length;

    bool operator==(const LevelSequenceNumbers&) const = default;
};

/// The levels and worlds of one mode. A lookup that finds nothing gives null.
class GameModeData {
public:
    GameModeData(game::GameMode mode, std::string_view levelsAsset, std::string_view worldsAsset);

    game::GameMode GameMode() const { return gameMode; }

    int OverallLevels() const { return static_cast<int>(levelsData.size()); }
    const LevelData* GetLevel(int absoluteLevelId) const;
    std::vector<const LevelData*> GetWorldLevels(int worldId) const;
    bool IsLastWorldLevel(int absoluteLevelId) const;
    /// A run that no goal level ends counts one slot past the last level.
    LevelSequenceNumbers GetLevelSequenceNumbers(int absoluteLevelId) const;
    /// The most that the mode can give.
    int TotalStarsCountInMode() const { return OverallLevels() * GameData::MAX_STARS; }
    std::string GetLevelsDetailsString() const;

    const std::vector<WorldData>& GetWorlds() const { return worldsData; }
    const WorldData* GetWorld(int worldId) const;
    const WorldData* GetWorldData(int worldId) const { return GetWorld(worldId); }
    const WorldData* GetLastWorld() const { return GetWorld(static_cast<int>(worldsData.size())); }

protected:
    template <class Level>
    GameModeData(game::GameMode mode, const std::vector<Level>& levels, std::vector<WorldData> worlds)
        : gameMode(mode), worldsData(std::move(worlds)) {
        for (const Level& level : levels) levelsData.push_back(std::make_shared<Level>(level));
    }

private:
    game::GameMode gameMode;
    // Both are numbered from 1 without gaps.
    std::vector<std::shared_ptr<const LevelData>> levelsData;
    std::vector<WorldData> worldsData;
};

/// The catalogues of all modes, read once.
class GameModeDataManager final : public Singleton<GameModeDataManager> {
public:
    /// Null for a mode that is not playable.
    const GameModeData* GetGameModeData(GameMode mode) const;
    int TotalStarsCount() const;

private:
    void OnCreated() override;

    std::vector<GameModeData> gameModesData;
};

}  // namespace game
