/*
 * Moves the player through a list of trophy cabinets, filled one after another. The current
 * cabinet is derived from saved flags at each call instead of being stored, so placing a trophy,
 * completing a cabinet and looking for the next one depend on the same `isCurrent` and
 * `isCompleted` values. Changes stay in this list until SaveCabinetsProgress copies them into the
 * user preferences; LoadCabinetsProgress brings them back by position.
 */
#include "game/meta/cabinets.hpp"

#include "game/foundation/user_preferences.hpp"

namespace game {

void CabinetData::Describe(Schema<CabinetData>& schema) {
    schema.Field("saveData", &CabinetData::saveData)
        .Field("trophiesSlotCount", &CabinetData::trophiesSlotCount)
        .Field("rewardSkinId", &CabinetData::rewardSkinId)
        .Field("rewardNameSection", &CabinetData::rewardNameSection)
        .Field("cabinetType", &CabinetData::cabinetType)
        .Field("cabinetName", &CabinetData::cabinetName)
        .Require([](const CabinetData& cabinet) { return cabinet.trophiesSlotCount > 0; }, "it needs a slot");
}

void Read(const Value& value, CabinetSaveData& saveData) {
    if (const auto isCurrent = value.Find("isCurrent")) Read(*isCurrent, saveData.isCurrent);
    if (const auto isCompleted = value.Find("isCompleted")) Read(*isCompleted, saveData.isCompleted);
    if (const auto ids = value.Find("achievementGPGSIds")) Read(*ids, saveData.achievementGPGSIds);
}

void ListOfCabinets::Describe(Schema<ListOfCabinets>& schema) {
    schema.Field("cabinets", &ListOfCabinets::cabinets)
        .Require([](const ListOfCabinets& list) { return !list.cabinets.empty(); }, "it needs a cabinet");
}

// A save in which none is marked goes on with the first that is not completed.
std::size_t ListOfCabinets::CurrentIndex() const {
    auto current = std::ranges::find_if(cabinets, &CabinetSaveData::isCurrent, &CabinetData::saveData);
    if (current == cabinets.end()) {
        // With all completed, this search ends at the list's end. For three cabinets that is index
        // 3, which the clamp below turns into 2. The clamp needs at least one cabinet, as Describe
        // requires.
        current = std::ranges::find_if_not(cabinets, &CabinetSaveData::isCompleted, &CabinetData::saveData);
    }
    return std::min(static_cast<std::size_t>(current - cabinets.begin()), cabinets.size() - 1);
}

bool ListOfCabinets::AreAllCompleted() const {
    return std::ranges::all_of(cabinets, &CabinetSaveData::isCompleted, &CabinetData::saveData);
}

bool ListOfCabinets::PlaceTrophy(const std::string& achievementId) {
    // Looks through every cabinet, since completed ones keep their trophies.
    const auto holdsIt = [&](const CabinetData& cabinet) {
        return std::ranges::count(cabinet.saveData.achievementGPGSIds, achievementId) > 0;
    };
    CabinetData& current = GetCurrentCabinet();
    if (current.IsFull() || std::ranges::any_of(cabinets, holdsIt)) return false;
    current.saveData.achievementGPGSIds.push_back(achievementId);
    return true;
}

bool ListOfCabinets::CompleteCabinetAndCheckIfHasNext() {
    CabinetSaveData& finished = GetCurrentCabinet().saveData;
    // Looked up before the flags change, because both calls start from CurrentIndex. With cabinet
    // 0 already completed and unmarked, 1 would count as current and 2 as the next.
    CabinetData* next = HasNextCabinet() ? &GetNextCabinet() : nullptr;
    finished.isCompleted = true;
    finished.isCurrent = !next;
    if (next) next->saveData.isCurrent = true;
    return next != nullptr;
}

void ListOfCabinets::ResetCabinets() {
    for (CabinetData& cabinet : cabinets) cabinet.saveData = {};
    cabinets.front().saveData.isCurrent = true;
}

void ListOfCabinets::LoadCabinetsProgress() {
    const std::vector<CabinetSaveData>& stored = UserPreferences::Data().cabinets;
    // Matches by position, so reordering the cabinets would hand progress to the wrong ones.
    // Surplus records are ignored, and cabinets without a record keep the state they have.
    for (std::size_t i = 0; i < std::min(stored.size(), cabinets.size()); ++i) cabinets[i].saveData = stored[i];
}

void ListOfCabinets::SaveCabinetsProgress() const {
    std::vector<CabinetSaveData>& stored = UserPreferences::Data().cabinets;
    stored.clear();
    for (const CabinetData& cabinet : cabinets) stored.push_back(cabinet.saveData);
    UserPreferences::Save();
}

}  // namespace game
