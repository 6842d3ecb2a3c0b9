#include "app/install.hpp"

#include "engine/install.hpp"
#include "game/install.hpp"

namespace app {

void InstallEverything(engine::Runtime& runtime) {
    engine::InstallEngine(runtime);
    game::InstallGame(runtime);
}

}  // namespace app
