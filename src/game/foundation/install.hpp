/*
 * Declares the one call that registers the foundation's components with a runtime.
 */
#pragma once

namespace engine {
class Runtime;
}

namespace game {

void InstallFoundation(engine::Runtime& runtime);

}  // namespace game
