#pragma once

#include <filesystem>

#include "engine/formats/json_record.hpp"
#include "game/prelude.hpp"

namespace game {

struct VisitedAds {
    static void DescribeJson(JsonSchema<VisitedAds>& json) {
        json.Field("listOfVisitedAds", &VisitedAds::listOfVisitedAds);
    }

    std::vector<std::string> listOfVisitedAds;
};

/// Remembers the ads that the player has clicked, which are never shown again.
class WatchedAdsSerializer final : public Component {
public:
    bool WasAdVisited(std::string_view adName) const;
    void AddSeenAd(std::string adName);
    /// A missing or broken file counts as an empty list.
    void LoadSeenAds();
    void SaveSeenAds() const;

private:
    void OnCreated() override;

    VisitedAds visitedAds;
    std::filesystem::path savePath;
};

}  // namespace game
