#pragma once

#include "house_ads/caching/ads_caching.hpp"
#include "house_ads/caching/show_id_manager.hpp"
#include "house_ads/http/house_ads_http_manager.hpp"
#include "platform/device.hpp"

namespace QuarlowAdsManager {

/// The library's front. It answers every ask at once with the ad that the one before fetched, and fetches the next
/// behind it. Without the setting `servers.houseAds` it fetches nothing and writes nothing.
class HouseAdsManager final : public Service<HouseAdsManager> {
public:
    /// Comes before the first ask.
    void InitializeHouseAdsManager(int id);
    std::optional<HouseAdDTO> AskForPlacementAd(int placement);

    int AppId() const { return appId; }
    /// "pl" or "en".
    const std::string& Language() const { return language; }
    platform::SystemLanguage SystemLanguage() const { return systemLanguage; }

    void ReceiveWebResponseAd(const HouseAdRequestDTO& request, const HouseAdResponseDTO& answer,
                              std::string_view creative, std::string_view secondCreative);
    void ReceiveWebResponseGetAllPlacements(const BasicRequestDTO& input, const GetAllPlacementsResponse& answer);

    // These have no effect: an ad is fetched and shown only when its placement asks.
    void SendGetAllPlacements() {}
    void ShowInterstitialOnStart() {}
    void ShowInterstitialBetweenRounds() {}

    static constexpr const char* urlAdForPlacement = "GetAd.php";
    static constexpr const char* urlGetAllPlacements = "GetPlacementsStates.php";

    Shared<ReceiveWebResponseEvent> receiveWebResponseEvent;
    Shared<DownloadAllPlacements::ReceiveGenericDownloaderEvent> receiveWebResponseGetAllPlacementsResponseEvent;

private:
    void OnCreated() override;

    void SetPlatformType();
    void DebugLogVersion() const;
    void SendWebRequestAd(int placementId);
    std::uint64_t GetShowIdForPlacementId(int placementId);

    int appId = 0;
    std::string language;
    platform::SystemLanguage systemLanguage{};
    PlatformType platformType{};
    /// Empty, or ending in a slash.
    std::string baseAddress;
    std::optional<AdsCaching> adsCaching;
    HouseAdsShowIdManager houseAdsShowIdManager;
};

}  // namespace QuarlowAdsManager
