#pragma once

#include <deque>
#include <unordered_map>

#include "engine/formats/json_record.hpp"
#include "game/foundation/singleton.hpp"
#include "game/play/level_data.hpp"

namespace game {

/// What the player has reached in one level.
struct LevelProgress {
    static void DescribeJson(JsonSchema<LevelProgress>& json);

    void setUnlocked() { isLocked = false; }

    int absoluteLevelId = 0;
    /// The most stars scored; 0 until it is won.
    int levelScore = 0;
    bool isLocked = true;
};

/// The stars and locks of one mode, and the file that keeps them.
class GameModeProgress {
public:
    /// Loads the mode's file, or begins one.
    static GameModeProgress Build(game::GameMode mode);

    game::GameMode GameMode() const { return gameMode; }

    /// A level that has no record gets a locked one. The reference stays good for the whole run.
    LevelProgress& GetLevelStatus(int absoluteLevelId);
    /// The highest unlocked level, or else the first record; null when there are no records. After a mode's last level
    /// has been won, this is one that the catalogue does not have.
    const LevelProgress* LastUnlockedLevel() const;
    int GetStarsInMode() const;
    bool IsUnlocked() { return !GetLevelStatus(1).isLocked; }
    bool IsProgressSerialized() const;

    /// Keeps the better score, unlocks the next level and saves.
    void CompleteLvl(int absoluteLevelId, int stars);
    /// Makes the mode playable, and saves.
    void Unlock();
    /// These two do not save.
    void SetLevelScore(int absoluteLevelId, int score);
    void UnlockLevel(int absoluteLevelId) { GetLevelStatus(absoluteLevelId).setUnlocked(); }
    void SaveProgress() const;

private:
    static constexpr std::string_view RAW_PROGRESS_FILE = "pgrs_";
    static constexpr std::string_view PROGRESS_FILE_EXTENSION = ".bin";

    explicit GameModeProgress(game::GameMode mode) : gameMode(mode) {}

    std::string PROGRESS_FILE() const;
    void InitializeGameModeProgress();
    void LoadProgress();
    void CreateDefaultProgress();

    game::GameMode gameMode;
    std::deque<LevelProgress> levelsCompleted;
    /// Where each level's record is in `levelsCompleted`, so that a long file loads in one pass.
    std::unordered_map<int, std::size_t> recordOfLevel;
};

/// The progress in all modes: the source of every star count.
class GameProgress final : public Singleton<GameProgress> {
public:
    /// Null, with an error, for a mode that is not playable.
    GameModeProgress* GetProgress(GameMode mode);
    /// Records a win, or with no stars a skip.
    void SetProgress(GameMode mode, int absoluteLevelId, int score);
    int AcquiredStarsCount() const;

private:
    void OnCreated() override;

    std::map<GameMode, GameModeProgress> gameModesProgress;
};

}  // namespace game
