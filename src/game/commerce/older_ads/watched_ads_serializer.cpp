#include "game/commerce/older_ads/watched_ads_serializer.hpp"

#include "engine/formats/files.hpp"
#include "engine/scene/runtime.hpp"
#include "platform/platform.hpp"

namespace game {

void WatchedAdsSerializer::OnCreated() {
    savePath = std::filesystem::path(CurrentPlatform().dataFolder).concat("/seenads.dat");
    LoadSeenAds();
}

bool WatchedAdsSerializer::WasAdVisited(std::string_view adName) const {
    return std::ranges::count(visitedAds.listOfVisitedAds, adName) > 0;
}

void WatchedAdsSerializer::AddSeenAd(std::string adName) {
    visitedAds.listOfVisitedAds.push_back(std::move(adName));
    SaveSeenAds();
}

void WatchedAdsSerializer::LoadSeenAds() {
    visitedAds = ParseRecord<VisitedAds>(ReadWholeFile(savePath).value_or("")).value_or(VisitedAds());
}

void WatchedAdsSerializer::SaveSeenAds() const {
    ReplaceFile(savePath, ToJson(visitedAds).Text());
}

}  // namespace game
