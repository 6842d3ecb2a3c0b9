#pragma once

namespace engine {
class Runtime;
}

namespace game {

/// The main menu and the screens that it leads to.
void InstallMenus(engine::Runtime& runtime);

}  // namespace game
