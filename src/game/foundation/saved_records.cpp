/*
 * Ties the saved records to their JSON keys and holds the small calculations on them, for
 * achievement progress and for openings counted by loot box type. The counters form a sparse list,
 * in which a type has no entry until its first opening. The methods change only the record in
 * memory.
 */
#include "game/foundation/saved_records.hpp"

#include "game/foundation/calendar.hpp"
#include "game/prelude.hpp"

namespace game {

void SkinKeyValuePair::DescribeJson(JsonSchema<SkinKeyValuePair>& json) {
    json.Field("type", &SkinKeyValuePair::type).Field("name", &SkinKeyValuePair::name);
}

void AchievementSaveData::DescribeJson(JsonSchema<AchievementSaveData>& json) {
    json.Field("GPGSName", &AchievementSaveData::GPGSName)
        .Field("GPGSId", &AchievementSaveData::GPGSId)
        .Field("revealed", &AchievementSaveData::revealed)
        .Field("completionValue", &AchievementSaveData::completionValue)
        .Field("valueNeededToUnlock", &AchievementSaveData::valueNeededToUnlock)
        .Field("isRewardClaimed", &AchievementSaveData::isRewardClaimed)
        .Field("coinsReward", &AchievementSaveData::coinsReward)
        .Field("lastSaved", &AchievementSaveData::lastSaved);
}

// Scales the share of the goal that has been reached: 3 out of 12 gives 25.
float AchievementSaveData::CompletionPercent() const {
    return Progress(completionValue, valueNeededToUnlock) * 100;
}

// `Unlock` and `Reset` do not call this, so a caller that wants the date to follow such a change
// has to call it as well.
void AchievementSaveData::UpdateProgressDate() {
    lastSaved = DateTimeText(UtcNow());
}

// Takes back the progress and the reveal but leaves `isRewardClaimed` alone, so a reward that was
// claimed stays marked as claimed.
void AchievementSaveData::Reset() {
    revealed = false;
    completionValue = 0;
}

void CabinetSaveData::DescribeJson(JsonSchema<CabinetSaveData>& json) {
    json.Field("isCurrent", &CabinetSaveData::isCurrent)
        .Field("isCompleted", &CabinetSaveData::isCompleted)
        .Field("achievementGPGSIds", &CabinetSaveData::achievementGPGSIds);
}

void LootBoxInInventory::DescribeJson(JsonSchema<LootBoxInInventory>& json) {
    // `state` and `lootBoxType` may come out of a file with numbers outside their enumerations;
    // `PlayerData::BringIntoRange` removes such boxes.
    json.Field("slotId", &LootBoxInInventory::slotId)
        .Field("state", &LootBoxInInventory::state)
        .Field("lootBoxType", &LootBoxInInventory::lootBoxType)
        .Field("openingsCountWhenClickedToUnbox", &LootBoxInInventory::openingsCountWhenClickedToUnbox)
        .Field("unboxingBeginTime", &LootBoxInInventory::unboxingBeginTime);
}

void LootBoxesInInventory::DescribeJson(JsonSchema<LootBoxesInInventory>& json) {
    // The list lies one level down in the player's file: under `lootBoxesInInventory`, then under
    // `lootBoxes`.
    json.Field("lootBoxes", &LootBoxesInInventory::lootBoxes);
}

void LootBoxOpenCounter::DescribeJson(JsonSchema<LootBoxOpenCounter>& json) {
    json.Field("lootBoxType", &LootBoxOpenCounter::lootBoxType).Field("openCount", &LootBoxOpenCounter::openCount);
}

void LootBoxesOpenCounter::DescribeJson(JsonSchema<LootBoxesOpenCounter>& json) {
    json.Field("openingCounters", &LootBoxesOpenCounter::openingCounters);
}

std::uint32_t LootBoxesOpenCounter::GetOpeningsCounter(LootBoxType type) const {
    const auto counter = std::ranges::find(openingCounters, type, &LootBoxOpenCounter::lootBoxType);
    // No counter means that the type was never opened. Asking adds no entry.
    return counter != openingCounters.end() ? counter->openCount : 0;
}

void LootBoxesOpenCounter::AddOpeningToCounter(LootBoxType type) {
    // The same search as in `GetOpeningsCounter`: should a loaded list name a type twice, both
    // methods use the first match and stay in step.
    const auto counter = std::ranges::find(openingCounters, type, &LootBoxOpenCounter::lootBoxType);
    if (counter != openingCounters.end()) {
        ++counter->openCount;
    } else {
        // Starts at 1, because the opening being reported is already the first; the next one
        // raises it to 2.
        openingCounters.push_back({type, 1});
    }
}

}  // namespace game
