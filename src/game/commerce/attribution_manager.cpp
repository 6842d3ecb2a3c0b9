/*
 * On its first frame, hands the attribution service the developer key and the application's
 * identifier, and only then starts it, passing this class's name as the one to call back.
 */
#include "game/commerce/attribution_manager.hpp"

#include "engine/scene/runtime.hpp"
#include "platform/analytics.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"

namespace game {

void AttributionManager::OnFirstFrame() {
    const platform::Platform& platform = CurrentPlatform();
    const std::string& developerKey = platform.settings.attribution.developerKey;
    platform.attribution->SetDeveloperKey(developerKey);
    platform.attribution->SetApplicationIdentifier(platform.device->ApplicationIdentifier());
    platform.attribution->Start(developerKey, TypeName<AttributionManager>());
}

}  // namespace game
