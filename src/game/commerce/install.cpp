#include "game/commerce/install.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/commerce/ads_controller.hpp"
#include "game/commerce/attribution_manager.hpp"
#include "game/commerce/mediation_ads_manager.hpp"

namespace game {

void InstallCommerce(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    registry.Add<AdsController, MediationAdsManager, AdMediationBinding>();
    registry.Add<AttributionManager>();
}

}  // namespace game
