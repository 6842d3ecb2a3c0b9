/*
 * Declares the call that registers the play components, with `Runtime` forward-declared.
 */
#pragma once

namespace engine {
class Runtime;
}

namespace game {

void InstallPlay(engine::Runtime& runtime);

}  // namespace game
