/*
 * Asks the manager for a placement's ad and gives it to a fitting view. An ad over the screen gets
 * a new object from a prefab, a banner gets its view added to the slot, and the portrait
 * interstitial uses the view already on its object.
 */
#include "house_ads/views/house_ads_placement.hpp"

#include "house_ads/house_ads_manager.hpp"
#include "house_ads/views/banner_house_ad.hpp"
#include "house_ads/views/interstitial_house_ad.hpp"

namespace QuarlowAdsManager {
namespace {

std::optional<HouseAdDTO> AskFor(Placement placement) {
    return HouseAdsManager::instance()->AskForPlacementAd(static_cast<int>(placement));
}

/// Empty for a type that is not shown over the screen.
std::string_view TemplateFor(AdType type) {
    // The names are those of prefabs. A new type shown over the screen needs a case here, or it
    // falls to the default and nothing is created.
    switch (type) {
        case AdType::InterstitialPortrait: return "InterstitialPortraitImagePanel";
        case AdType::InterstitialLandscape: return "InterstitialLandscapeImagePanel";
        case AdType::FullScreenPortraitVideo: return "FullScreenPortraitVideo";
        case AdType::FullScreenLandscapeVideo: return "FullScreenLandscapeVideo";
        case AdType::WindowedPortraitVideo: return "WindowedPortraitVideo";
        case AdType::WindowedLandscapeVideo: return "WindowedLandscapeVideo";
        default: return "";
    }
}

}  // namespace

bool HouseAdsPlacement::CreateAdAtPlacement(Placement placement) {
    const std::optional<HouseAdDTO> ad = AskFor(placement);
    if (ad) CreateAd(placement, *ad);
    return ad.has_value();
}

void HouseAdsPlacement::CreateAd(Placement placement, const HouseAdDTO& ad) {
    const std::string_view name = TemplateFor(ad.adType);
    // InterstitialPortrait, for example, loads "Prefabs/HouseAds/InterstitialPortraitImagePanel".
    // The view is fetched by its base class, so image and video prefabs are handled alike.
    if (!name.empty()) Instantiate(fmt::format("Prefabs/HouseAds/{}", name)).Get<HouseAdView>().Show(placement, ad);
}

void HouseAdsBannerPlacement::OnFirstFrame() {
    const std::optional<HouseAdDTO> ad = AskFor(placement);
    if (!ad) return Object().Destroy();
    // The view sits on the slot's own object, so it looks for "BannerImage" and "Frame" below the
    // slot.
    if (ad->adType == AdType::Banner) Object().Add<BannerHouseAd>().Show(placement, *ad);
}

void HouseAdsPlacementInter::OnFirstFrame() {
    const Ref<HouseAdsManager> manager = HouseAdsManager::instance();
    // Initializes the manager with its own app id before asking it for an ad.
    manager->InitializeHouseAdsManager(manager->AppId());
    const std::optional<HouseAdDTO> ad = AskFor(placement);
    // The view on this object is made for portrait images, so an ad of another type, even a
    // landscape image, removes the object just as a missing ad does.
    if (!ad || ad->adType != AdType::InterstitialPortrait) return Object().Destroy();
    Object().Get<InterstitialHouseAd>().Show(placement, *ad);
}

}  // namespace QuarlowAdsManager
