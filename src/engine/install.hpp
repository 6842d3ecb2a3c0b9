#pragma once

namespace engine {

class Runtime;

/// Adds the engine's systems to a new runtime and registers its components.
void InstallEngine(Runtime& runtime);

}  // namespace engine
