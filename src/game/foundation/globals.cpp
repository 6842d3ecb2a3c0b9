/*
 * Fills the app-wide settings when the Globals singleton is created: display and random seed
 * first, then links, then platform flags. The links are copied out of the platform settings into
 * fields, and the platform step picks from those fields the ones that suit the device.
 */
#include "game/foundation/globals.hpp"

#include "engine/scene/runtime.hpp"
#include "game/foundation/game_language.hpp"
#include "house_ads/house_ads_manager.hpp"
#include "platform/clock.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

constexpr int POLISH_APPLICATION_ID = 82;
constexpr int ENGLISH_APPLICATION_ID = 83;

}  // namespace

void Globals::OnCreated() {
    CurrentPlatform().device->SetUpDisplay(
        {.targetFrameRate = 60, .verticalSync = false, .multiTouch = false, .screenMaySleep = false});
    GameRandom() = Random(CurrentPlatform().clock->RandomSeed());
    // Has to come before SetUpPlatform, which copies some of these fields and would otherwise copy
    // empty strings.
    ReadLinks();
    SetUpPlatform();
    Guard([this] { QuarlowAdsManager::HouseAdsManager::instance()->InitializeHouseAdsManager(applicationId); });

    const bool polish = GameLanguage::GetSystemLanguageForDevice() == SystemLanguage::Polish;
    applicationId = polish ? POLISH_APPLICATION_ID : ENGLISH_APPLICATION_ID;
}

void Globals::ReadLinks() {
    const platform::Settings::Links& links = CurrentPlatform().settings.links;
    privacyPolicyLink = links.privacyPolicy;
    ourGamesLink_Android = links.ourGames;
    ourGamesLink_IOS = links.ourGames;
    fbFanpageLink = links.fanpage;
    fbFanpageApplication = links.fanpageApplication;
    rateAppLink_Android = links.rateApp;
}

void Globals::SetUpPlatform() {
    const platform::OperatingSystem system = CurrentPlatform().device->System();
    // On a desktop the chosen links stay empty, and ios and iapEnabled keep their default of
    // false.
    if (system == platform::OperatingSystem::Desktop) return;

    ios = system == platform::OperatingSystem::IPhone;
    iapEnabled = true;
    rateAppLink = ios ? rateAppLink_iOS : rateAppLink_Android;
    ourGamesLink = ios ? ourGamesLink_IOS : ourGamesLink_Android;
}

}  // namespace game
