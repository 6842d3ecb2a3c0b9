/*
 * Declares the entry point that registers the meta components with a runtime.
 */
#pragma once

namespace engine {
class Runtime;
}

namespace game {

void InstallMeta(engine::Runtime& runtime);

}  // namespace game
