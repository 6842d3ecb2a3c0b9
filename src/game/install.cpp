#include "game/install.hpp"

#include "game/commerce/install.hpp"
#include "game/foundation/install.hpp"
#include "game/meta/install.hpp"
#include "game/play/install.hpp"

namespace game {

void InstallGame(engine::Runtime& runtime) {
    InstallFoundation(runtime);
    InstallPlay(runtime);
    InstallMeta(runtime);
    InstallCommerce(runtime);
}

}  // namespace game
