#pragma once

namespace engine {
class Runtime;
}

namespace app {

/// Gives a new runtime all systems and components of every floor.
void InstallEverything(engine::Runtime& runtime);

}  // namespace app
