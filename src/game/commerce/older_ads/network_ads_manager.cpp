#include "game/commerce/older_ads/network_ads_manager.hpp"

#include "engine/scene/runtime.hpp"
#include "game/commerce/older_ads/full_screen_ad.hpp"
#include "game/commerce/older_ads/special_banner_ad.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/user_preferences.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"

namespace game {

using namespace LittleRequester;

namespace {

constexpr std::string_view AD_PATH = "/AdsData/GetAdData.php";
constexpr int IPHONE_PLATFORM_ID = 2;
constexpr int OTHER_PLATFORM_ID = 1;

/// The setting may name the server alone, or the script on it.
std::string WithAdPath(std::string address) {
    if (address.empty() || address.ends_with(AD_PATH)) return address;
    if (address.ends_with('/')) address.pop_back();
    return address.append(AD_PATH);
}

}  // namespace

void NetworkAdsManager::OnCreated() {
    Object().KeepAcrossScenes();
    adsServerAddress = WithAdPath(CurrentPlatform().settings.servers.olderAds);
    CreateDependecies();
    SetPlatformId();
}

void NetworkAdsManager::CreateDependecies() {
    watchedAdsSerializer = Object().Add<WatchedAdsSerializer>();
}

void NetworkAdsManager::SetPlatformId() {
    const bool isIPhone = CurrentPlatform().device->System() == platform::OperatingSystem::IPhone;
    platformId = isIPhone ? IPHONE_PLATFORM_ID : OTHER_PLATFORM_ID;
}

void NetworkAdsManager::OnFirstFrame() {
    if (adsServerAddress.empty()) return;
    // The save, which counts the runs, is read later in this same frame.
    CallAfter(0, [this] {
        DownloadOnStartGameAd();
        DonwloadSpecialGameAd();
    });
}

void NetworkAdsManager::Download(AdType type) {
    LittleHttpNetworkRequester::instance()->SendRequest(
        {.address = CreateDownloadAdURL(static_cast<int>(type), UserPreferences::Data().gameRuns), .sender = this});
}

std::string NetworkAdsManager::CreateDownloadAdURL(int adType, int value) const {
    return fmt::format("{}?AdTypeRequest={}&ApplicationID={}&ValueOfRequest={}&PlatfromID={}", adsServerAddress, adType,
                       Globals::instance()->applicationId, value, platformId);
}

void NetworkAdsManager::OnMessageReceived(const LittleResponse& response) {
    if (response.result && !response.data.empty()) ParseReceivedResponse(response);
}

void NetworkAdsManager::ParseReceivedResponse(const LittleResponse& response) {
    const std::optional<AdJson> ad = ParseAdJson(response.data);
    if (ad && !watchedAdsSerializer->WasAdVisited(ad->AdName)) AdsCreator::CreateAdFromJson(*ad);
}

void AdsCreator::CreateAdFromJson(const AdJson& ad) {
    if (UserPreferences::Data().adsDisabled_IAP) return;
    if (ad.ShowType == AdShowType::FullScreen) CreateFullScreenAd(ad);
    if (ad.ShowType == AdShowType::SpecialBanner) CreateSpecialBannerAd(ad);
}

void AdsCreator::CreateFullScreenAd(const AdJson& ad) {
    Instantiate("Prefabs/UI/UI_FullScreenAd").Get<FullScreenAd>().SetAdJson(ad);
}

void AdsCreator::CreateSpecialBannerAd(const AdJson& ad) {
    CreateObject("UI_SpecialBannerAd").Add<SpecialBannerAd>().SetAdJson(ad);
}

}  // namespace game
