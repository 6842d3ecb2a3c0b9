/*
 * Declares the enemy setup call; Runtime is only forward-declared, so no engine header comes
 * along.
 */
#pragma once

namespace engine {
class Runtime;
}

namespace game {

void InstallEnemies(engine::Runtime& runtime);

}  // namespace game
