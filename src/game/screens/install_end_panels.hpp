#pragma once

namespace engine {
class Runtime;
}

namespace game {

/// Registers the panels that end a level, and their pieces.
void InstallEndPanels(engine::Runtime& runtime);

}  // namespace game
