#pragma once

#include "engine/formats/json_record.hpp"
#include "house_ads/prelude.hpp"

namespace QuarlowAdsManager {

/// The content of the counter file.
struct HouseAdsShowIdManagerData {
    struct PlacementId {
        static void DescribeJson(JsonSchema<PlacementId>& json);

        int placementId = 0;
        std::uint64_t showId = 0;
    };
    struct Language {
        static void DescribeJson(JsonSchema<Language>& json);

        std::string language;
        std::vector<PlacementId> placements;
    };
    struct AppId {
        static void DescribeJson(JsonSchema<AppId>& json);

        int appId = 0;
        std::vector<Language> languages;
    };

    static void DescribeJson(JsonSchema<HouseAdsShowIdManagerData>& json);

    std::vector<AppId> appIds;
};

/// Counts the server's answers for each application, language and placement, from run to run.
class HouseAdsShowIdManager {
public:
    std::uint64_t GetShowIdForPlacement(int appId, const std::string& language, int placementId);
    /// A negative value stops at zero.
    void IncreaseShowIdForPlacement(int appId, const std::string& language, int placementId, int value);

    /// A file that is missing or does not parse changes nothing.
    void LoadFromDisk();
    void SaveToDisk() const;

private:
    /// Adds the entries that are missing.
    std::uint64_t& Counter(int appId, const std::string& language, int placementId);

    HouseAdsShowIdManagerData data;
};

}  // namespace QuarlowAdsManager
