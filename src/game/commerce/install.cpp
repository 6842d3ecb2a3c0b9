/*
 * Registers the commerce component types with the runtime's registry, grouped by feature: ads, ad
 * buttons, purchases, discounts, older ads, attribution and the house-ad slot.
 */
#include "game/commerce/install.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/commerce/ads_controller.hpp"
#include "game/commerce/attribution_manager.hpp"
#include "game/commerce/house_ad_slot.hpp"
#include "game/commerce/mediation_ads_manager.hpp"
#include "game/commerce/older_ads/full_screen_ad.hpp"
#include "game/commerce/older_ads/network_ads_manager.hpp"
#include "game/commerce/older_ads/special_banner_ad.hpp"
#include "game/commerce/store/ads_discount.hpp"
#include "game/commerce/store/iap_controller.hpp"
#include "game/commerce/store/iap_panel.hpp"
#include "game/commerce/store/iap_widgets.hpp"
#include "game/commerce/watch_ad_button.hpp"

namespace game {

void InstallCommerce(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    // These three form a chain: AdsController adds a MediationAdsManager when it finds no other
    // adapter, and that manager adds an AdMediationBinding when the scene has none.
    registry.Add<AdsController, MediationAdsManager, AdMediationBinding>();
    registry.Add<UI_WatchAdButton, WatchV4VCAdButton>();
    registry.Add<IAPController, UI_IAPPanel, UI_IAPInitializer, SetLocalizedPrice, UI_IAPDescription, BuyIap>();
    registry.Add<UI_AdsDiscountPanel, CountdownTimer>();
    registry.Add<NetworkAdsManager, FullScreenAd, AdsAnimationsController, SpecialBannerAd, BannerAds>();
    registry.Add<AttributionManager>();
    registry.Add<HideWhenAdsRemoved>();
}

}  // namespace game
