#pragma once

#include "game/foundation/calendar.hpp"
#include "game/foundation/player_data.hpp"
#include "game/foundation/singleton.hpp"

namespace platform {
enum class SavedGameStatus;
struct SavedGame;
}  // namespace platform

namespace game {

/// Owns the player's record, its file and its cloud copy, and counts the play time. Change `Data()` in place, then
/// call `Save()`.
class UserPreferences final : public Singleton<UserPreferences> {
public:
    static PlayerData& Data() { return instance()->playerData; }
    /// False when the file could not be written.
    static bool Save();

    /// Loads the record and starts the play-time clock.
    Routine InitializePlayerData();
    /// Takes the local record, unless a cloud record has been fetched that was played at least as long.
    void Load();
    /// The defaults when there is no file. One that cannot be decoded is set aside, and replaced with the copy of the
    /// last save.
    static PlayerData LoadFromFile();

    void UpdateDateOfPlayerDataSave();
    std::string GetEncryptedPlayerData() const;
    static bool SaveLocal(std::string_view data);
    static std::string CreateUserPreferencesJson() { return {}; }

    // The cloud copy.

    /// Fetches the record for the next `Load`.
    void LoadRemote();
    /// Sends the record, leaving the local file as it is.
    void TestSave();
    void SaveRemote(std::string data);
    bool HaveSaveRemotePermission() const;
    void SaveRemotePreferencessData(std::string data);

    PlayerData playerData;
    bool loadingCompleted = false;

private:
    static constexpr std::string_view userPreferencesFile = "/userPreferences.dat";
    static constexpr std::string_view GPGSSaveName = "Ember_Rook";
    static constexpr std::chrono::seconds remoteSaveInterval{60};
    static constexpr int playTimeSaveInterval = 10;

    static const std::string& DESKey();
    static std::filesystem::path FilePath();
    /// A copy of the last save, which stands in for a file that is damaged.
    static std::filesystem::path CopyPath();
    /// Nothing when the file is missing; a file that cannot be decoded is set aside.
    static std::optional<PlayerData> ReadFile(const std::filesystem::path& file);

    void OnFirstFrame() override;
    Routine CountPlayTime();

    void OnOpenedForLoading(platform::SavedGameStatus status, const platform::SavedGame& savedGame);
    void OnRemoteDataRead(platform::SavedGameStatus status, const std::string& data);
    void OnOpenedForSaving(platform::SavedGameStatus status, const platform::SavedGame& savedGame,
                           const std::string& data) const;

    CalendarTime lastRemoteSaveDate = std::chrono::sys_days(std::chrono::year(1900) / 1 / 1);
    std::optional<PlayerData> remoteData;
    bool initialized = false;
};

}  // namespace game
