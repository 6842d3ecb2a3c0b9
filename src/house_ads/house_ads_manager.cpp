/*
 * Answers an ask from the cache, then requests the ad for the next ask. The server's answer comes
 * back through receiveWebResponseEvent to ReceiveWebResponseAd, which raises the placement's
 * counter and stores or deletes its ad. InitializeHouseAdsManager has to come first: it sets the
 * application, language and address that requests carry, and creates the cache, without which asks
 * return nothing and answers are dropped.
 */
#include "house_ads/house_ads_manager.hpp"

#include "engine/scene/runtime.hpp"
#include "house_ads/caching/sprites_manager.hpp"
#include "house_ads/language_helper.hpp"
#include "platform/platform.hpp"

namespace QuarlowAdsManager {

void HouseAdsManager::OnCreated() {
    Listen(receiveWebResponseEvent, this, &HouseAdsManager::ReceiveWebResponseAd);
    Listen(receiveWebResponseGetAllPlacementsResponseEvent, this, &HouseAdsManager::ReceiveWebResponseGetAllPlacements);
    houseAdsShowIdManager.LoadFromDisk();
}

void HouseAdsManager::InitializeHouseAdsManager(int id) {
    appId = id;
    systemLanguage = LanguageHelper::GetAvailableSystemLanguage(CurrentPlatform().device->Language());
    language = LanguageHelper::Get2LetterISOCodeFromSystemLanguage(systemLanguage);
    baseAddress = CurrentPlatform().settings.servers.houseAds;
    // Endpoint names are appended directly, so the slash must be there. An empty address stays
    // empty, because that is how SendWebRequestAd knows not to send.
    if (!baseAddress.empty() && !baseAddress.ends_with('/')) baseAddress += '/';
    SetPlatformType();
    DebugLogVersion();
    // Replaces the cache of an earlier initialisation, and needs the language worked out above.
    adsCaching.emplace(appId, language);

    const auto frames = HouseAdsCachingSpritesManager::instance();
    frames->Init(appId, language, platformType, baseAddress);
    frames->GetAllSpritesFromServer();
}

std::optional<HouseAdDTO> HouseAdsManager::AskForPlacementAd(int placement) {
    const bool isCached = adsCaching && adsCaching->IsAdCached(placement);
    // Read before the request below goes out, so the answer to this ask can't change what it
    // returns.
    std::optional<HouseAdDTO> ad = isCached ? adsCaching->GetCachedAd(placement) : std::nullopt;
    SendWebRequestAd(placement);
    return ad;
}

void HouseAdsManager::ReceiveWebResponseAd(const HouseAdRequestDTO& request, const HouseAdResponseDTO& answer,
                                           std::string_view creative, std::string_view /*secondCreative*/) {
    // It may have been asked for under an earlier initialisation.
    if (!adsCaching || !request.IsFor(appId, language)) return;

    // An ad and a "no ad" answer both count. If this request carried 4, the next one for the
    // placement carries 5.
    houseAdsShowIdManager.IncreaseShowIdForPlacement(appId, language, request.placement, 1);
    if (answer.adId == HouseAdResponseDTO::NO_AD) {
        adsCaching->DeletePlacement(request.placement);
    } else {
        adsCaching->CacheAd(request, answer, creative);
    }
}

void HouseAdsManager::ReceiveWebResponseGetAllPlacements(const BasicRequestDTO& input,
                                                         const GetAllPlacementsResponse& answer) {
    if (!adsCaching || !input.IsFor(appId, language)) return;

    for (const auto& [state, placement] : answer.placements) {
        if (Placement{placement} == Placement::NON) continue;
        // A placement that is switched on has its ad fetched ahead of any ask; one that is
        // switched off loses its cached ad.
        if (state) {
            SendWebRequestAd(placement);
        } else {
            adsCaching->DeletePlacement(placement);
        }
    }
}

void HouseAdsManager::SetPlatformType() {
    const platform::OperatingSystem system = CurrentPlatform().device->System();
    // On any other system platformType keeps its value, which starts as zero and is neither
    // Android nor IOS.
    if (system == platform::OperatingSystem::Android) platformType = PlatformType::Android;
    if (system == platform::OperatingSystem::IPhone) platformType = PlatformType::IOS;
}

void HouseAdsManager::DebugLogVersion() const {
    LogInfo("Initialize Quarlow House Ads appId={} language={} version=1.2", appId, language);
}

void HouseAdsManager::SendWebRequestAd(int placementId) {
    if (baseAddress.empty()) return;
    // The counter is read before its answer can raise it, so the server gets the number of earlier
    // answers: 0 on the first request, 1 after one answer.
    HouseAdsHttpManager::instance()->SendRequestForPlacement(baseAddress + urlAdForPlacement, appId, language,
                                                             placementId, GetShowIdForPlacementId(placementId),
                                                             platformType, receiveWebResponseEvent);
}

std::uint64_t HouseAdsManager::GetShowIdForPlacementId(int placementId) {
    return houseAdsShowIdManager.GetShowIdForPlacement(appId, language, placementId);
}

}  // namespace QuarlowAdsManager
