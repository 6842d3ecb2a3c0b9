#pragma once

namespace engine {

class Runtime;

/// Registers the animation components and moves them on in every frame.
void InstallAnimation(Runtime& runtime);

}  // namespace engine
