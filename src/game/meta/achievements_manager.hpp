#pragma once

#include "game/meta/achievements_library.hpp"
#include "game/meta/achievements_storage.hpp"
#include "game/meta/gpgs_ids.hpp"

namespace platform {
struct AchievementProgress;
}

namespace game {

/// Owns the progress of all achievements and keeps the game services in step with it. An `id` is one of `GPGSIds`.
/// There are no records until `Initialize`; asking for a missing one is logged as an error.
class AchievementsManager final : public Singleton<AchievementsManager> {
public:
    /// Loads the saved records, and takes those that this device lacks from the game services.
    void Initialize();
    void LoadProgress();
    /// Hands the records to the player's data, if any has changed.
    void SaveProgress(bool force);
    /// Adds a record for every definition that has none.
    void SyncLibraryAndSaveData();
    /// Reports again what has changed since the game services last heard of it.
    void SyncAchievementsWithGoogle();

    // These three leave an unlocked achievement alone.
    void ProgressAchievement(std::string_view id, float value);
    void SetAchievementProgress(std::string_view id, float value);
    void UnlockAchievement(std::string_view id);

    void RevealAchievement(std::string_view id);
    /// These two tell nobody.
    void UnlockAll();
    void ResetAll();

    AchievementSaveData* GetAchievementSaveData(std::string_view id) const;
    int GetUnlockedAchievementsCount() const;
    int GetTotalAchievementsCount() const { return static_cast<int>(saveData.size()); }

    Asset<AchievementsLibrary> achievementsLibrary;
    /// The record of each definition, in the library's order.
    std::vector<std::pair<std::string, std::shared_ptr<AchievementSaveData>>> SaveDataForId;
    bool achievementsLoaded = false;

    Event<const AchievementSaveData&, const AchievementDefinition&> OnAchivementUnlock;
    /// Loading has finished, signed in or not.
    Event<> OnAchievementsLoadedFromGoogle;

private:
    using ReportedProgress = std::vector<platform::AchievementProgress>;

    void OnCreated() override;
    /// Outside a level nothing else writes the save file, so what the menu counted would go with the app.
    void OnPause(bool paused) override;

    void RestoreMissingRecords(const ReportedProgress& reported);
    void ReportNewerRecords(const ReportedProgress& reported);
    void CompleteRecords();
    void FinishLoading();

    std::shared_ptr<AchievementSaveData> FindRecord(std::string_view id) const;
    AchievementSaveData& AddRecord(const AchievementDefinition& definition);
    AchievementSaveData* FindLocked(std::string_view id) const;
    void Change(AchievementSaveData& record, float completionValue, bool markForSaving);

    std::unique_ptr<IAchievementsSaveLoadService> saveLoadService;
    AchievementRecords saveData;
    bool needSave = false;
    /// Some record changed since the pause last wrote the save file.
    bool changedSinceWritten = false;
};

}  // namespace game
