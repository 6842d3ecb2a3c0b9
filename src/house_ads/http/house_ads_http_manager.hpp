#pragma once

#include "house_ads/http/generic_downloader.hpp"
#include "house_ads/http/house_ad_request.hpp"

namespace QuarlowAdsManager {

/// Keeps the live ad requests, so that asking twice for the same ad fetches it once.
class HouseAdsHttpManager final : public Service<HouseAdsHttpManager> {
public:
    /// Starts a request, or hurries the live one that asks for the same.
    void SendRequestForPlacement(const std::string& address, int appId, const std::string& language, int placementId,
                                 std::uint64_t showId, PlatformType platform,
                                 const Shared<ReceiveWebResponseEvent>& receiveWebResponseEvent);
    void DeleteRequestForPlacement(std::uint64_t id) { adRequests.Remove(id); }

    void SendGetAllPlacements(const std::string& address, int applicationId, const std::string& language,
                              PlatformType platform,
                              Shared<DownloadAllPlacements::ReceiveGenericDownloaderEvent> receiveEvent);

private:
    void OnCreated() override { Listen(deleteAdRequestEvent, this, &HouseAdsHttpManager::DeleteRequestForPlacement); }

    std::uint64_t requestId = 0;
    RequestList<HouseAdRequest> adRequests;
    Shared<DeleteRequestEvent> deleteAdRequestEvent;
};

}  // namespace QuarlowAdsManager
