#include "game/commerce/install.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/commerce/attribution_manager.hpp"

namespace game {

void InstallCommerce(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    registry.Add<AttributionManager>();
}

}  // namespace game
