/*
 * Keeps a tree of counters in memory, from application to language to placement, and mirrors it in
 * one JSON file. Reading and changing a counter use the same lookup, which adds whatever entry is
 * missing, so a counter that was not there before reads as zero. LoadFromDisk replaces the whole
 * tree, so it belongs before the first count. Each change writes the whole file again.
 */
#include "house_ads/caching/show_id_manager.hpp"

#include "engine/formats/files.hpp"
#include "engine/scene/runtime.hpp"
#include "platform/platform.hpp"

namespace QuarlowAdsManager {
namespace {

using Data = HouseAdsShowIdManagerData;

std::filesystem::path CounterFile() {
    return CurrentPlatform().dataFolder / "HouseAdsShowIdManagerData.dat";
}

// The first match wins. Entry{key} fills the first member, so the key has to stay the first field
// of its record. The reference holds only until the vector grows again.
template <class Entry, class Key>
Entry& FindOrAdd(std::vector<Entry>& entries, Key Entry::*field, const Key& key) {
    const auto found = std::ranges::find(entries, key, field);
    return found != entries.end() ? *found : entries.emplace_back(Entry{key});
}

}  // namespace

void Data::PlacementId::DescribeJson(JsonSchema<PlacementId>& json) {
    json.Field("placementId", &PlacementId::placementId).Field("showId", &PlacementId::showId);
}

void Data::Language::DescribeJson(JsonSchema<Language>& json) {
    json.Field("language", &Language::language).Field("placements", &Language::placements);
}

void Data::AppId::DescribeJson(JsonSchema<AppId>& json) {
    json.Field("appId", &AppId::appId).Field("languages", &AppId::languages);
}

void Data::DescribeJson(JsonSchema<Data>& json) {
    json.Field("appIds", &Data::appIds);
}

std::uint64_t HouseAdsShowIdManager::GetShowIdForPlacement(int appId, const std::string& language, int placementId) {
    const std::uint64_t showId = Counter(appId, language, placementId);
    // Zero is also what an entry just added by Counter holds, so the new entry reaches the file
    // before its first count.
    if (showId == 0) SaveToDisk();
    return showId;
}

void HouseAdsShowIdManager::IncreaseShowIdForPlacement(int appId, const std::string& language, int placementId,
                                                       int value) {
    std::uint64_t& showId = Counter(appId, language, placementId);
    // Widened to 64 bits first, since the absolute value of the lowest int does not fit in an int.
    const auto step = static_cast<std::uint64_t>(std::abs(std::int64_t{value}));
    // The step is cut to the counter because an unsigned subtraction would wrap: 3 with a value of
    // -5 gives 3 - 3 = 0.
    showId = value >= 0 ? showId + step : showId - std::min(showId, step);
    SaveToDisk();
}

void HouseAdsShowIdManager::LoadFromDisk() {
    if (auto stored = ParseRecord<Data>(ReadWholeFile(CounterFile()).value_or(""))) data = std::move(*stored);
}

void HouseAdsShowIdManager::SaveToDisk() const {
    ReplaceFile(CounterFile(), ToJson(data).Text());
}

std::uint64_t& HouseAdsShowIdManager::Counter(int appId, const std::string& language, int placementId) {
    // Of several entries for one application, the last counts.
    const auto last = std::ranges::find(data.appIds.rbegin(), data.appIds.rend(), appId, &Data::AppId::appId);
    Data::AppId& app = last != data.appIds.rend() ? *last : data.appIds.emplace_back(Data::AppId{appId});
    Data::Language& localized = FindOrAdd(app.languages, &Data::Language::language, language);
    return FindOrAdd(localized.placements, &Data::PlacementId::placementId, placementId).showId;
}

}  // namespace QuarlowAdsManager
