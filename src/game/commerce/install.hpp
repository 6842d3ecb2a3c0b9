/*
 * Declares the call that registers the commerce components with a runtime.
 */
#pragma once

namespace engine {
class Runtime;
}

namespace game {

void InstallCommerce(engine::Runtime& runtime);

}  // namespace game
