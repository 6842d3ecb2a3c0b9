/*
 * Starts exchanges with the ad server, each as a component on a child object of its own. Ad
 * requests are kept in a list and leave it when the shared delete event tells their id, while the
 * listing of placements is started and not tracked. Both draw their ids from one counter, so an ad
 * request and a listing never get the same id.
 */
#include "house_ads/http/house_ads_http_manager.hpp"

namespace QuarlowAdsManager {

void HouseAdsHttpManager::SendRequestForPlacement(const std::string& address, int appId, const std::string& language,
                                                  int placementId, std::uint64_t showId, PlatformType platform,
                                                  const Shared<ReceiveWebResponseEvent>& receiveWebResponseEvent) {
    const auto asksTheSame = [&](const HouseAdRequest& request) {
        const HouseAdRequestDTO& asked = request.GetHouseAdRequestDTO();
        // The events are compared by pointer, so asking for the same ad with another event makes a
        // separate request. The counter must match too: a live request at views 7 is not reused
        // for views 8.
        return request.GetHttp() == address && asked.IsFor(appId, language) && asked.placement == placementId &&
               asked.views == showId && request.GetReceiveWebResponseEvent() == receiveWebResponseEvent;
    };
    if (adRequests.Restart(asksTheSame)) return;

    const std::uint64_t id = requestId++;
    adRequests.Add(*this, fmt::format("HouseAdsRequest_{}", id))
        .SetRequestDataAndSend(address, id, receiveWebResponseEvent, {{appId, language, platform}, placementId, showId},
                               deleteAdRequestEvent);
}

void HouseAdsHttpManager::SendGetAllPlacements(
    const std::string& address, int applicationId, const std::string& language, PlatformType platform,
    Shared<DownloadAllPlacements::ReceiveGenericDownloaderEvent> receiveEvent) {
    const std::uint64_t id = requestId++;
    CreateObject(fmt::format("HouseAdsRequest_GetAllPlacements_{}", id), {.parent = &Object()})
        .Add<DownloadAllPlacements>()
        .SetRequestDataAndSend(address, id, {applicationId, language, platform}, std::move(receiveEvent), {}, {});
}

}  // namespace QuarlowAdsManager
