/*
 * Runs the start-up as one coroutine: house ads, singletons and player data load while the splash
 * is up, then come sign-in, the run count, ads and the menu. Each step is guarded on its own, so
 * one failure does not keep the player from the menu.
 */
#include "game/foundation/loading_scene_controller.hpp"

#include "engine/scene/runtime.hpp"
#include "game/commerce/ads_controller.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/foundation/loading_canvas_controller.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/achievements_manager.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/play/game_mode_data.hpp"
#include "game/play/game_progress.hpp"
#include "house_ads/house_ads_manager.hpp"
#include "platform/game_services.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

constexpr float SPLASH_SECONDS = 1;

// Not a member: the answer may come when the start-up scene is gone.
void OnSignInAnswered(platform::SignInStatus status) {
    LogInfo("Google Play Games Authentication Succes: {}", EnumName(status));
    // Runs whatever the status is, so achievements are set up after a failed sign-in as well.
    AchievementsManager::instance()->Initialize();
}

void InitializeHouseAds() {
    QuarlowAdsManager::HouseAdsManager::instance()->InitializeHouseAdsManager(Globals::HOUSE_ADS_APPLICATION_ID);
}

}  // namespace

Routine LoadingSceneController::StartUp() {
    const Ref<UserPreferences> preferences = UserPreferences::instance();
    Guard(InitializeHouseAds);
    const double splashEnds = Time::Now() + SPLASH_SECONDS;
    // The splash shows first. What loads behind it has its pictures made while it stays, not on the way to the menu.
    co_await NextFrame();
    Guard(InitSingletons);
    // This step is awaited inside the coroutine, so it has its own try block in place of Guard.
    try {
        co_await preferences->InitializePlayerData();
    } catch (const std::exception& failure) {
        ReportFailure(failure);
    }
    // Waits out just what is left of the splash. If loading took 0.4 of the 1 second, 0.6 remain;
    // if it took 1.5, the difference is negative and becomes 0.
    co_await Seconds(static_cast<float>(std::max(splashEnds - Time::Now(), 0.0)));

    Guard(SignIn);
    Guard(IncrementGamesRuns);
    Guard([] { AdsController::instance()->InitializeAds(); });
    LoadingCanvasController::LoadScene(MAIN_MENU_SCENE);
}

// The calls matter for bringing the singletons up now, behind the splash; their results are
// dropped. They share one Guard, so if one throws, those after it are skipped here.
void LoadingSceneController::InitSingletons() {
    Globals::instance();
    LanguageController::instance();
    SkinsManager::instance();
    GameModeDataManager::instance();
    GameProgress::instance();
    AchievementsManager::instance();
}

void LoadingSceneController::SignIn() {
    platform::GameServices& services = *CurrentPlatform().gameServices;
    services.Activate();
    // Start-up does not wait for the answer, which arrives through the callback.
    services.SignIn(OnSignInAnswered);
}

// Comes after the player data is loaded, so that the count goes up from the stored number.
void LoadingSceneController::IncrementGamesRuns() {
    ++UserPreferences::Data().gameRuns;
    UserPreferences::Save();
}

}  // namespace game
