#include "game/play/install.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/play/game_mode_data.hpp"
#include "game/play/game_progress.hpp"

namespace game {

void InstallPlay(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    registry.Add<GameModeDataManager, GameProgress>();
}

}  // namespace game
