#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the components of the achievements and of the trophy cabinets.
void InstallAchievements(engine::ComponentRegistry& registry);

}  // namespace game
