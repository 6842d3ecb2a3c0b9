/*
 * Registers the whole game by handing one runtime to each area's installer in turn, from
 * foundation to commerce; a new area takes part only once its installer is called here.
 */
#include "game/install.hpp"

#include "game/commerce/install.hpp"
#include "game/enemies/install.hpp"
#include "game/foundation/install.hpp"
#include "game/meta/install.hpp"
#include "game/play/install.hpp"
#include "game/props/install.hpp"
#include "game/screens/install_end_panels.hpp"
#include "game/screens/install_menus.hpp"

namespace game {

void InstallGame(engine::Runtime& runtime) {
    InstallFoundation(runtime);
    InstallPlay(runtime);
    InstallProps(runtime);
    InstallEnemies(runtime);
    InstallMenus(runtime);
    InstallEndPanels(runtime);
    InstallMeta(runtime);
    InstallCommerce(runtime);
}

}  // namespace game
