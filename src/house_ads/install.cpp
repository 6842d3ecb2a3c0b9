/*
 * Hands the library's component types to the runtime's registry in four groups: managers with
 * their requester and ad request, placements with the caption, ad views, and the video and web
 * parts.
 */
#include "house_ads/install.hpp"

#include "engine/scene/registry.hpp"
#include "house_ads/caching/sprites_manager.hpp"
#include "house_ads/house_ads_manager.hpp"
#include "house_ads/video/get_video_from_url_and_play.hpp"
#include "house_ads/video/video_player.hpp"
#include "house_ads/views/banner_house_ad.hpp"
#include "house_ads/views/home_ads_translated_text.hpp"
#include "house_ads/views/house_ads_placement.hpp"
#include "house_ads/views/interstitial_house_ad.hpp"
#include "house_ads/views/video_ads.hpp"
#include "house_ads/web/web_view.hpp"

namespace QuarlowAdsManager {

void InstallHouseAds(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    // The lists name concrete types. HouseAdView and RetryingRequest are abstract, so the classes
    // derived from them stand here instead.
    registry.Add<HouseAdsManager, HouseAdsHttpManager, HouseAdsCachingSpritesManager, HttpRequester, HouseAdRequest>();
    // GetHomeAdsTranslatedText is declared in the global namespace and is found from here by
    // ordinary name lookup.
    registry.Add<HouseAdsBannerPlacement, HouseAdsPlacementInter, GetHomeAdsTranslatedText>();
    registry.Add<BannerHouseAd, InterstitialHouseAd, InterstitialVideoAd, WindowedVideoAd>();
    registry.Add<RenderTextureGUI, VideoPlayer, GetVideoFromUrlAndPlay, WebView, WebViewVideo>();
}

}  // namespace QuarlowAdsManager
