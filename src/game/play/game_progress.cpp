/*
 * Keeps the stars and locks of each mode in memory and in one encrypted file per mode.
 * GameProgress builds a GameModeProgress for every playable mode, which loads its file or writes a
 * default one. Changes go through GetLevelStatus, which finds or adds a level's record, and reach
 * the disk only when SaveProgress is called.
 */
#include "game/play/game_progress.hpp"

#include "engine/formats/files.hpp"
#include "game/foundation/encrypted_file.hpp"

namespace game {
namespace {

/// A file many times longer than a catalogue's every level would make (some 70 bytes each) is no progress of ours.
constexpr std::uintmax_t LONGEST_PROGRESS_FILE = std::uintmax_t{1} << 20;

/// The content of a progress file.
struct LvlStatusListSerializable {
    static void DescribeJson(JsonSchema<LvlStatusListSerializable>& json) {
        json.Field("LevelsCompleted", &LvlStatusListSerializable::LevelsCompleted);
    }

    std::deque<LevelProgress> LevelsCompleted;
};

}  // namespace

void LevelProgress::DescribeJson(JsonSchema<LevelProgress>& json) {
    // These names are part of the file format, so renaming one would cut existing files off from
    // that field.
    json.Field("absoluteLevelId", &LevelProgress::absoluteLevelId)
        .Field("levelScore", &LevelProgress::levelScore)
        .Field("isLocked", &LevelProgress::isLocked);
}

GameModeProgress GameModeProgress::Build(game::GameMode mode) {
    GameModeProgress progress(mode);
    progress.InitializeGameModeProgress();
    return progress;
}

std::string GameModeProgress::PROGRESS_FILE() const {
    // The mode's enum value is in the name: a mode with value 2 uses pgrs_2.bin. Renumbering the
    // modes would therefore swap or lose their progress.
    return fmt::format("{}{}{}", RAW_PROGRESS_FILE, static_cast<int>(gameMode), PROGRESS_FILE_EXTENSION);
}

bool GameModeProgress::IsProgressSerialized() const {
    return EncryptedFile::FileExists(PROGRESS_FILE());
}

void GameModeProgress::InitializeGameModeProgress() {
    if (IsProgressSerialized()) {
        LoadProgress();
    } else {
        CreateDefaultProgress();
    }
}

void GameModeProgress::LoadProgress() {
    const std::filesystem::path file = EncryptedFile::GetPath(PROGRESS_FILE());
    std::error_code error;
    // On failure file_size returns the largest possible value, which would pass for a huge file,
    // so the error is checked as well. Such a file goes on to the read.
    const bool tooLong = std::filesystem::file_size(file, error) > LONGEST_PROGRESS_FILE && !error;
    if (tooLong) LogError("{} is far too long for progress", file.string());
    const auto saved =
        tooLong ? std::nullopt : ParseRecord<LvlStatusListSerializable>(EncryptedFile::ReadFile(PROGRESS_FILE()));
    if (!saved) {
        // This has to come before the default progress, which is written to the same path and
        // would overwrite the unreadable file.
        SetFileAside(file);
        return CreateDefaultProgress();
    }
    // Taken in one by one, so that each level ends up with one record and a score that exists.
    for (const LevelProgress& level : saved->LevelsCompleted) {
        if (level.absoluteLevelId < 1) continue;
        // Scores of 1 and 3 for the same level leave 3, a negative score becomes 0 and a score of
        // 9 becomes 3. One unlocked record is enough to open the level.
        SetLevelScore(level.absoluteLevelId, level.levelScore);
        if (!level.isLocked) UnlockLevel(level.absoluteLevelId);
    }
    // Nothing else would ever open the first level again.
    if (gameMode == GameMode::Standard) UnlockLevel(1);
}

void GameModeProgress::CreateDefaultProgress() {
    // Both are cleared together, because the map holds positions in the list.
    levelsCompleted.clear();
    recordOfLevel.clear();
    GetLevelStatus(1).isLocked = gameMode != GameMode::Standard;
    SaveProgress();
}

void GameModeProgress::SaveProgress() const {
    // The whole list is written each time, not just the level that changed.
    EncryptedFile::WriteFile(PROGRESS_FILE(), ToJson(LvlStatusListSerializable{levelsCompleted}).Text());
}

LevelProgress& GameModeProgress::GetLevelStatus(int absoluteLevelId) {
    // The list's size is the position that a new record is about to take. Records are only added
    // at the end, which in a deque leaves earlier references valid; a vector could move them.
    const auto [found, isNew] = recordOfLevel.try_emplace(absoluteLevelId, levelsCompleted.size());
    if (isNew) levelsCompleted.push_back({absoluteLevelId});
    return levelsCompleted[found->second];
}

const LevelProgress* GameModeProgress::LastUnlockedLevel() const {
    const LevelProgress* last = nullptr;
    for (const LevelProgress& level : levelsCompleted) {
        if (!last || (!level.isLocked && level.absoluteLevelId > last->absoluteLevelId)) last = &level;
    }
    return last;
}

int GameModeProgress::GetStarsInMode() const {
    int stars = 0;
    for (const LevelProgress& level : levelsCompleted) stars += level.levelScore;
    return stars;
}

void GameModeProgress::CompleteLvl(int absoluteLevelId, int stars) {
    SetLevelScore(absoluteLevelId, stars);
    UnlockLevel(absoluteLevelId + 1);
    SaveProgress();
}

void GameModeProgress::Unlock() {
    UnlockLevel(1);
    SaveProgress();
}

void GameModeProgress::SetLevelScore(int absoluteLevelId, int score) {
    int& best = GetLevelStatus(absoluteLevelId).levelScore;
    // The old best is the lower bound, so 1 after a best of 2 stays 2, and 7 becomes 3. Clamping
    // needs that best to be no higher than MAX_STARS, so scores should be changed through here and
    // not through GetLevelStatus.
    best = std::clamp(score, best, GameData::MAX_STARS);
}

void GameProgress::OnCreated() {
    for (const GameMode mode : PLAYABLE_MODES) gameModesProgress.emplace(mode, GameModeProgress::Build(mode));
}

GameModeProgress* GameProgress::GetProgress(GameMode mode) {
    const auto found = gameModesProgress.find(mode);
    // A map does not move its entries, so this pointer stays good as other modes are added.
    if (found != gameModesProgress.end()) return &found->second;
    LogError("GAME MODE PROGRESS NO INITIALIZED: {0}", EnumName(mode));
    return nullptr;
}

void GameProgress::SetProgress(GameMode mode, int absoluteLevelId, int score) {
    if (GameModeProgress* progress = GetProgress(mode)) progress->CompleteLvl(absoluteLevelId, score);
}

int GameProgress::AcquiredStarsCount() const {
    int stars = 0;
    for (const auto& [mode, progress] : gameModesProgress) stars += progress.GetStarsInMode();
    return stars;
}

}  // namespace game
