/*
 * Keeps a placement's status in an INI file that is read afresh for each getter. Setters change a
 * draft in memory, and WriteTogether replaces the file once with the result.
 */
#include "house_ads/caching/ads_caching_status.hpp"

#include "engine/formats/files.hpp"

namespace QuarlowAdsManager {
namespace {

constexpr std::string_view SECTION = "status";

}  // namespace

AdsCachingStatus::AdsCachingStatus(const std::filesystem::path& placementFolder) : path(placementFolder / FILE_NAME) {
    if (Exists()) return;
    WriteTogether([this] {
        SetTmpReady(false);
        SetAdCached(false);
        SetCachedAdType({});
        SetAdURL("");
        SetButtonText("");
        SetAdName("");
    });
}

bool AdsCachingStatus::Exists() const {
    return engine::PathExists(path);
}

int AdsCachingStatus::ReadKey(std::string_view key) const {
    return Load().GetInt(SECTION, key);
}

std::string AdsCachingStatus::ReadStringKey(std::string_view key) const {
    return Load().GetString(SECTION, key);
}

void AdsCachingStatus::WriteKey(std::string_view key, std::string_view value) {
    const auto set = [&] { draft->Set(SECTION, key, value); };
    // Inside WriteTogether the value only enters the draft. A lone write opens a draft of its own.
    if (draft) return set();
    WriteTogether(set);
}

// Must not be nested: the inner call would drop the draft that the outer one still has to save.
void AdsCachingStatus::WriteTogether(const std::function<void()>& write) {
    draft = Load();
    write();
    engine::ReplaceFile(path, draft->Text());
    draft.reset();
}

engine::Ini AdsCachingStatus::Load() const {
    return engine::Ini(engine::ReadWholeFile(path).value_or(""));
}

}  // namespace QuarlowAdsManager
