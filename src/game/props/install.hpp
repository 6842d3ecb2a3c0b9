/*
 * Declares the one call that registers the props.
 */
#pragma once

namespace engine {
class Runtime;
}

namespace game {

void InstallProps(engine::Runtime& runtime);

}  // namespace game
