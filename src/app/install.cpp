/*
 * Installs the engine first, then the desktop's system sheets, the house ads and the game, all
 * into one runtime.
 */
#include "app/install.hpp"

#include "desktop/services/system_sheet.hpp"
#include "engine/install.hpp"
#include "game/install.hpp"
#include "house_ads/install.hpp"

namespace app {

void InstallEverything(engine::Runtime& runtime) {
    engine::InstallEngine(runtime);
    desktop::InstallSystemSheets(runtime);
    QuarlowAdsManager::InstallHouseAds(runtime);
    game::InstallGame(runtime);
}

}  // namespace app
