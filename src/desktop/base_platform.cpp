/*
 * Puts together the services that runs with and without a window share, around a clock and a
 * browser chosen by the caller. Services that answer later are given the platform's answers, which
 * are not made here and so must come with a new Platform. Those that are given a file get one each
 * in the services folder under the data folder.
 */
#include "desktop/base_platform.hpp"

#include "desktop/services/browser_web_views.hpp"
#include "desktop/services/curl_http.hpp"
#include "desktop/services/local_game_services.hpp"
#include "desktop/services/local_notifications.hpp"
#include "desktop/services/module_video.hpp"
#include "desktop/services/placeholder_ads.hpp"
#include "desktop/services/pretend_store.hpp"
#include "desktop/services/recorders.hpp"
#include "desktop/services/worker_thread.hpp"

namespace desktop {
namespace {

std::filesystem::path ProgramFolder() {
    // On Linux this link leads to the running program, so assets are found whatever the working
    // folder is. Throws if it cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

std::filesystem::path AssetFolder() {
    return ProgramFolder() / "assets";
}

platform::Platform MakeBasePlatform(const Options& options, std::unique_ptr<platform::Clock> clock,
                                    DesktopDevice::Browser browser) {
    const std::filesystem::path services = options.dataFolder / "services";

    platform::Platform platform;
    platform.assetFolder = AssetFolder();
    platform.dataFolder = options.dataFolder;
    platform.settings = options.settings;
    // Has to be set before the notifications and the game services, which are built with a
    // reference to it.
    platform.clock = std::move(clock);
    // Copies the browser, because the web views below take it by move.
    platform.device = std::make_unique<DesktopDevice>(options.device, browser);
    platform.http = MakeCurlHttp(*platform.answers, options.longestRequest);
    platform.workers = MakeWorkerThread(*platform.answers);
    platform.video = std::make_unique<ModuleVideo>(ProgramFolder() / "vorlak-video.so");
    platform.webViews = std::make_unique<BrowserWebViews>(*platform.answers, std::move(browser));
    platform.haptics = std::make_unique<HapticsRecorder>();
    platform.notifications =
        std::make_unique<LocalNotifications>(*platform.answers, *platform.clock, services / "notifications.json");
    platform.gameServices =
        std::make_unique<LocalGameServices>(*platform.answers, *platform.clock, services / "game_services.json");
    platform.ads = std::make_unique<PlaceholderAds>(*platform.answers, options.settings.ads, services / "ads.json");
    platform.store = std::make_unique<PretendStore>(*platform.answers, services / "store.json");
    platform.analytics = std::make_unique<AnalyticsRecorder>();
    platform.attribution = std::make_unique<AttributionRecorder>();
    return platform;
}

}  // namespace desktop
