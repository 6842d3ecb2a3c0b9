/*
 * Keeps the player's record in memory and moves it, as encrypted JSON, between the save file, its
 * copy and the cloud. A cloud fetch passes through two callbacks and only parks its result in
 * remoteData; Load later weighs that against the local record, so the fetch must have finished by
 * then to count. Save stamps the date, encrypts the record and writes the file before the copy.
 * Cloud saves go by a separate path, limited by sign-in and a minimum interval.
 */
#include "game/foundation/user_preferences.hpp"

#include "engine/formats/files.hpp"
#include "engine/scene/runtime.hpp"
#include "game/foundation/encrypted_file.hpp"
#include "game/foundation/game_actions.hpp"
#include "platform/game_services.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

using platform::ConflictRule;
using platform::DataSource;
using platform::SavedGame;
using platform::SavedGameStatus;

platform::GameServices& Services() {
    return *CurrentPlatform().gameServices;
}

// Both local and cloud data pass through here, so a decoded record has its values brought into
// range before anything uses it.
std::optional<PlayerData> ParsePlayerData(std::string_view json) {
    std::optional<PlayerData> data = ParseRecord<PlayerData>(json);
    if (data) data->BringIntoRange();
    return data;
}

}  // namespace

const std::string& UserPreferences::DESKey() {
    return CurrentPlatform().settings.save.playerKey;
}

std::filesystem::path UserPreferences::FilePath() {
    return std::filesystem::path(CurrentPlatform().dataFolder).concat(userPreferencesFile);
}

std::filesystem::path UserPreferences::CopyPath() {
    return std::filesystem::path(FilePath()).concat(".copy");
}

void UserPreferences::OnFirstFrame() {
    // InitializePlayerData may already have loaded the record; reading the file again would throw
    // away a cloud record or play time not yet saved.
    if (!initialized) playerData = LoadFromFile();
}

Routine UserPreferences::InitializePlayerData() {
    initialized = true;
    Load();
    Start(CountPlayTime());
    co_return;
}

void UserPreferences::Load() {
    loadingCompleted = false;
    PlayerData local = LoadFromFile();
    // A tie goes to the cloud: with 500 seconds on both sides the remote record is taken, with 501
    // locally the local one.
    if (!remoteData || local.totalPlayTime > remoteData->totalPlayTime) {
        LogInfo("[LOAD GAME] Loaded local data");
        playerData = std::move(local);
    } else {
        LogInfo("[LOAD GAME] Loaded remote data");
        playerData = std::move(*remoteData);
    }
    // A fetched record counts for one Load only; a later call needs a fresh fetch or uses the
    // file.
    remoteData.reset();
    loadingCompleted = true;
}

PlayerData UserPreferences::LoadFromFile() {
    if (!PathExists(FilePath())) {
        LogInfo("Local User Preferences doesn't exists");
        return {};
    }
    if (std::optional<PlayerData> data = ReadFile(FilePath())) return std::move(*data);

    // Reached only when the file exists but does not decode. By then ReadFile has set it aside, so
    // the restored copy can take its place.
    std::optional<PlayerData> copy = ReadFile(CopyPath());
    if (!copy) return {};
    LogWarning("The save is taken from its copy, of {}", copy->saveDate);
    // At once, so that the copy is not needed again.
    ReplaceSaveFile(FilePath(), ReadWholeFile(CopyPath()).value_or(""));
    return std::move(*copy);
}

std::optional<PlayerData> UserPreferences::ReadFile(const std::filesystem::path& file) {
    if (!PathExists(file)) return std::nullopt;
    // A failed read or decryption goes on as empty text, so that the parse alone decides whether
    // the file is set aside.
    const std::string content = ReadWholeFile(file).value_or("");
    std::optional<PlayerData> data = ParsePlayerData(DES::DecryptFromBase64(content, DESKey()).value_or(""));
    if (!data) SetFileAside(file);
    return data;
}

Routine UserPreferences::CountPlayTime() {
    const Wait playTimeWait = Seconds(playTimeSaveInterval);
    while (true) {
        co_await playTimeWait;
        // Only full intervals count: after 25 seconds the total has grown by 20. It changes in
        // memory and reaches the disk with the next Save.
        playerData.totalPlayTime.AddSeconds(playTimeSaveInterval);
        GameActions::OnClockUpdateTick.Raise(playTimeSaveInterval);
    }
}

bool UserPreferences::Save() {
    LogInfo("Saving User Preferences");
    UserPreferences& preferences = *instance();
    preferences.UpdateDateOfPlayerDataSave();
    return SaveLocal(preferences.GetEncryptedPlayerData());
}

void UserPreferences::UpdateDateOfPlayerDataSave() {
    playerData.saveDate = DateTimeText(LocalNow());
}

std::string UserPreferences::GetEncryptedPlayerData() const {
    return DES::EncryptToBase64(ToJson(playerData).Text(), DESKey());
}

bool UserPreferences::SaveLocal(std::string_view data) {
    // If this fails, the copy is not touched and still holds the earlier save. The result speaks
    // for the main file alone.
    if (!ReplaceSaveFile(FilePath(), data)) return false;
    // The copy comes second: on a full disk it gives way to the space kept for the next save.
    ReplaceFile(CopyPath(), data);
    return true;
}

void UserPreferences::LoadRemote() {
    if (!Services().IsSignedIn()) return LogInfo("[LOAD GAME] User not authenticated, remote load failed");
    Services().OpenSavedGame(GPGSSaveName, DataSource::ReadCacheOrNetwork, ConflictRule::UseMostRecentlySaved,
                             Callback<SavedGameStatus, const SavedGame&>(this, &UserPreferences::OnOpenedForLoading));
}

void UserPreferences::OnOpenedForLoading(SavedGameStatus status, const SavedGame& savedGame) {
    if (status != SavedGameStatus::Success) {
        return LogInfo("[LOAD GAME] Failed to open file, status: {}", EnumName(status));
    }
    Services().ReadSavedGame(savedGame,
                             Callback<SavedGameStatus, const std::string&>(this, &UserPreferences::OnRemoteDataRead));
}

void UserPreferences::OnRemoteDataRead(SavedGameStatus status, const std::string& data) {
    if (status != SavedGameStatus::Success) {
        return LogInfo("[LOAD GAME] Failed to read bytes, status: {}", EnumName(status));
    }
    if (data.empty()) return LogInfo("[LOAD GAME] Loaded empty string - returning");

    const std::string json = DES::DecryptFromBase64(data, DESKey()).value_or("");
    // Assigned even when parsing fails, so an undecodable reply also clears a record fetched
    // before.
    remoteData = ParsePlayerData(json);
    if (!remoteData) return LogError("[LOAD GAME] The saved game cannot be decoded");
    LogInfo("[LOAD GAME] Loaded game: {}", json);
}

void UserPreferences::TestSave() {
    UpdateDateOfPlayerDataSave();
    SaveRemote(GetEncryptedPlayerData());
}

void UserPreferences::SaveRemote(std::string data) {
    if (HaveSaveRemotePermission()) SaveRemotePreferencessData(std::move(data));
}

bool UserPreferences::HaveSaveRemotePermission() const {
    // After an attempt at 12:00:00 the next is allowed from 12:01:00. The starting date in 1900
    // lets the first one through.
    return Services().IsSignedIn() && UtcNow() >= lastRemoteSaveDate + remoteSaveInterval;
}

void UserPreferences::SaveRemotePreferencessData(std::string data) {
    // Stamped before the sign-in check and the reply, so a failed attempt also uses up the
    // interval.
    lastRemoteSaveDate = UtcNow();
    if (!Services().IsSignedIn()) return LogInfo("[SAVE GAME] User not authenticated, remote save failed");

    const auto onOpened = [this, data = std::move(data)](SavedGameStatus status, const SavedGame& savedGame) {
        OnOpenedForSaving(status, savedGame, data);
    };
    Services().OpenSavedGame(GPGSSaveName, DataSource::ReadCacheOrNetwork, ConflictRule::UseLongestPlaytime,
                             Callback<SavedGameStatus, const SavedGame&>(this, onOpened));
}

void UserPreferences::OnOpenedForSaving(SavedGameStatus status, const SavedGame& savedGame,
                                        const std::string& data) const {
    if (status != SavedGameStatus::Success)
        return LogInfo("[SAVE GAME] Cannot open file, status: {}", EnumName(status));
    LogInfo("[SAVE GAME] Open file succeded");

    // The play time is sent along because conflicts on saving are settled by the longest one.
    const platform::SavedGameUpdate update{.description = "Saved game at " + DateTimeText(LocalNow()),
                                           .playedTime = playerData.totalPlayTime.ToTimeSpan(),
                                           .data = data};
    Services().CommitSavedGame(savedGame, update, [](SavedGameStatus result) {
        LogInfo("[SAVE GAME] Saved Game with status: {}", EnumName(result));
    });
}

}  // namespace game
