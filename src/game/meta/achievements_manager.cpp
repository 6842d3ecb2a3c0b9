/*
 * Keeps one list of shared achievement records and matches it against the library on one side and
 * the game services on the other. Signed in, loading takes two requests: the first answer restores
 * records that this device lacks, the second shows which local records are newer and must be
 * reported. Signed out, it goes straight from completing the records to the finished state. Two
 * flags track unsaved work: `needSave` means that the list must be handed to the player's data,
 * `changedSinceWritten` that the next pause must write the file. Progress made during play passes
 * through `Change`, which stamps, reports and announces it.
 */
#include "game/meta/achievements_manager.hpp"

#include "engine/scene/runtime.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/achievements_event_handler.hpp"
#include "platform/game_services.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

constexpr std::string_view LIBRARY_PATH = "AchievementsData";

platform::GameServices& Services() {
    return *CurrentPlatform().gameServices;
}

void Report(const AchievementSaveData& record) {
    Services().ReportProgress(record.GPGSId, record.CompletionPercent(), {});
}

void LogReporting() {
    if (Services().IsSignedIn()) LogInfo("Reporting achievemenet progress");
}

// To the hundredth, or 7 of 12 would come back as 6.9999995.
float ValueAtPercent(double percent, float valueToUnlock) {
    // The percentage runs from 0 to 100, so rounding the product before dividing keeps two
    // decimals: 58.33333 percent of 12 gives 699.99996, which rounds to 700 and comes out as 7.
    return static_cast<float>(std::round(percent * valueToUnlock) / 100);
}

}  // namespace

void AchievementsManager::OnCreated() {
    achievementsLibrary = std::make_shared<AchievementsLibrary>();
    // The assignment happens after `LoadAsset` returns, so a load that throws leaves the empty
    // library from the line above in place, and later loops over it simply find nothing.
    Guard([this] { achievementsLibrary = LoadAsset<AchievementsLibrary>(LIBRARY_PATH); });
    saveLoadService = std::make_unique<AchievementsSaveLoadService>();
    AchievementsEventHandler::instance();
    OnAchivementUnlock.Subscribe(this, [](const AchievementSaveData&, const AchievementDefinition& definition) {
        LogInfo("<color=#d900ff>[ACHIEVEMENT]</color> Achievement Completed: {}", definition.GPGSName);
    });
}

void AchievementsManager::OnPause(bool paused) {
    // The test of `paused` comes first, so a resume returns before the exchange and leaves the
    // flag set for the next pause.
    if (!paused || !std::exchange(changedSinceWritten, false)) return;
    // The list goes to the player's data before the file is written; otherwise newly added records
    // would be missing from it.
    SaveProgress(false);
    UserPreferences::Save();
}

void AchievementsManager::Initialize() {
    LoadProgress();
    if (Services().IsSignedIn()) {
        Services().LoadAchievements(
            Callback<const ReportedProgress&>(this, &AchievementsManager::RestoreMissingRecords));
    } else {
        // With no services to ask, records without saved progress start from the library's
        // definitions.
        CompleteRecords();
        FinishLoading();
    }
}

void AchievementsManager::LoadProgress() {
    // Records that have not been handed over yet would be lost.
    SaveProgress(false);
    // This replaces the whole list, but the records themselves stay shared with the player's data,
    // so later changes to a record show up there without another save.
    saveLoadService->Load(saveData);
}

void AchievementsManager::SaveProgress(bool force) {
    // The exchange stands on the left so that a forced save clears the flag too; with the operands
    // swapped, `force` would skip it.
    if (std::exchange(needSave, false) || force) saveLoadService->Save(saveData);
}

// Local records win: an entry is used just when no record has its id, whatever progress the
// services report. Entries that the library doesn't know are passed over.
void AchievementsManager::RestoreMissingRecords(const ReportedProgress& reported) {
    for (const platform::AchievementProgress& entry : reported) {
        if (FindRecord(entry.id)) continue;
        if (const AchievementDefinition* definition = achievementsLibrary->GetAchievementDefinition(entry.id)) {
            // A reported 25 percent of a needed 40 is stored as 10. The value is written directly
            // and not through `Change`, so restoring an achievement raises no unlock event.
            AddRecord(*definition).completionValue = ValueAtPercent(entry.percent, definition->valueToUnlock);
        }
    }
    CompleteRecords();
    SyncAchievementsWithGoogle();
}

void AchievementsManager::SyncLibraryAndSaveData() {
    for (const AchievementDefinition& definition : achievementsLibrary->achievementsList) {
        // Because the lookup sees records added earlier in the loop, running this again adds no
        // duplicates.
        if (!FindRecord(definition.GPGSId)) AddRecord(definition);
    }
}

// Adds the missing records before it fills `SaveDataForId`, so that the lookups there have
// something to find. The index is rebuilt from scratch, as this may run more than once.
void AchievementsManager::CompleteRecords() {
    SyncLibraryAndSaveData();
    SaveProgress(false);
    SaveDataForId.clear();
    for (const AchievementDefinition& definition : achievementsLibrary->achievementsList) {
        SaveDataForId.emplace_back(definition.GPGSId, FindRecord(definition.GPGSId));
    }
}

void AchievementsManager::SyncAchievementsWithGoogle() {
    if (Services().IsSignedIn()) {
        Services().LoadAchievements(Callback<const ReportedProgress&>(this, &AchievementsManager::ReportNewerRecords));
    } else {
        achievementsLoaded = true;
    }
}

void AchievementsManager::ReportNewerRecords(const ReportedProgress& reported) {
    for (const platform::AchievementProgress& entry : reported) {
        const auto record = FindRecord(entry.id);
        if (!record) continue;
        // A report too many does no harm, so a date that cannot be read counts as newer.
        const std::optional<CalendarTime> changed = ParseDateTime(record->lastSaved);
        // Equal dates count as already reported. The test for a missing date must come first,
        // since the comparison dereferences it.
        if (!changed || *changed > entry.lastReported) Report(*record);
    }
    FinishLoading();
}

void AchievementsManager::FinishLoading() {
    // Set before the event, so that listeners who check the flag see loading as done.
    achievementsLoaded = true;
    OnAchievementsLoadedFromGoogle.Raise();
}

// Adds to the progress, where `SetAchievementProgress` replaces it: from 3, a value of 2 leads to
// 5 here and to 2 there.
void AchievementsManager::ProgressAchievement(std::string_view id, float value) {
    if (AchievementSaveData* record = FindLocked(id)) {
        LogReporting();
        Change(*record, record->completionValue + value, true);
    }
}

void AchievementsManager::SetAchievementProgress(std::string_view id, float value) {
    if (AchievementSaveData* record = FindLocked(id)) {
        LogReporting();
        Change(*record, value, true);
    }
}

void AchievementsManager::UnlockAchievement(std::string_view id) {
    // The record is shared with the player's data already, so there is nothing to hand over.
    if (AchievementSaveData* record = FindLocked(id)) Change(*record, record->valueNeededToUnlock, false);
}

// Callers pass records from `FindLocked`, so a record that is unlocked after the new value was
// unlocked by this very change, and the event isn't raised again for later calls. Value and date
// are set before `Report` and the event, which both work from the updated record.
void AchievementsManager::Change(AchievementSaveData& record, float completionValue, bool markForSaving) {
    record.completionValue = completionValue;
    record.UpdateProgressDate();
    changedSinceWritten = true;
    if (Services().IsSignedIn()) Report(record);
    if (record.IsUnlocked()) {
        if (const AchievementDefinition* definition = achievementsLibrary->GetAchievementDefinition(record.GPGSId)) {
            OnAchivementUnlock.Raise(record, *definition);
        }
    }
    if (markForSaving) needSave = true;
}

// Unlike the progress methods, this also accepts an unlocked achievement, and it sends no report
// to the services.
void AchievementsManager::RevealAchievement(std::string_view id) {
    AchievementSaveData* record = GetAchievementSaveData(id);
    if (!record) return;
    record->revealed = true;
    record->UpdateProgressDate();
    changedSinceWritten = true;
    GameActions::OnAchievementRevelead.Raise();
}

void AchievementsManager::UnlockAll() {
    for (const auto& record : saveData) record->Unlock();
}

void AchievementsManager::ResetAll() {
    for (const auto& record : saveData) record->Reset();
}

// The pointer is borrowed from the shared list; callers must check it for null and not delete it.
AchievementSaveData* AchievementsManager::GetAchievementSaveData(std::string_view id) const {
    AchievementSaveData* record = FindRecord(id).get();
    if (!record) LogError("[ACHIEVEMENTS] Couldn't find achievement with given Id: {}.", id);
    return record;
}

int AchievementsManager::GetUnlockedAchievementsCount() const {
    return static_cast<int>(std::ranges::count_if(saveData, &AchievementSaveData::IsUnlocked));
}

std::shared_ptr<AchievementSaveData> AchievementsManager::FindRecord(std::string_view id) const {
    // The projection reaches through the shared pointer, so the list must not hold a null one.
    const auto found = std::ranges::find(saveData, id, &AchievementSaveData::GPGSId);
    return found != saveData.end() ? *found : nullptr;
}

// Null has two meanings here: an unknown id, which has been logged, or an achievement that is
// already unlocked, which passes silently.
AchievementSaveData* AchievementsManager::FindLocked(std::string_view id) const {
    AchievementSaveData* record = GetAchievementSaveData(id);
    return record && !record->IsUnlocked() ? record : nullptr;
}

AchievementSaveData& AchievementsManager::AddRecord(const AchievementDefinition& definition) {
    needSave = changedSinceWritten = true;
    // The reference is to the shared record and not to its place in the vector, so it stays valid
    // when the vector grows.
    return *saveData.emplace_back(std::make_shared<AchievementSaveData>(definition.CreateSaveData()));
}

}  // namespace game
