#pragma once

namespace engine {
class Runtime;
}

namespace game {

/// Registers the game's components with a new runtime.
void InstallGame(engine::Runtime& runtime);

}  // namespace game
