#include "game/meta/install.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/meta/character_skin.hpp"
#include "game/meta/install_achievements.hpp"
#include "game/meta/skins_manager.hpp"

namespace game {

void InstallMeta(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    registry.Add<CharacterSkin, SkinsManager>();
    InstallAchievements(registry);
}

}  // namespace game
