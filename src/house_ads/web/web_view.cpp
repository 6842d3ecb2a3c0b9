/*
 * Downloads trial content into a folder of its own and opens the resulting page in a platform web
 * view. `StartDownloadingInto` prepares the folder and starts the virtual `Downloading`, which
 * either unpacks an archive or builds a page around a video. Both ways end in `OpenPage`, which
 * needs the page to lie at `PagePath`.
 */
#include "house_ads/web/web_view.hpp"

#include "engine/formats/files.hpp"
#include "engine/formats/text.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/runtime.hpp"
#include "house_ads/caching/house_ad.hpp"
#include "house_ads/web/zip_archive.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"

namespace QuarlowAdsManager {
namespace {

constexpr int SIDE_MARGIN = 5;
constexpr int TOP_MARGIN = 100;
constexpr int SCREENS_PER_BOTTOM_MARGIN = 4;
constexpr std::string_view VIDEO_WIDTH = "400";
constexpr std::string_view VIDEO_HEIGHT = "600";

}  // namespace

void WebViewObject::OnCreated() {
    using Report = Callback<const std::string&>;
    const auto logAs = [this](std::string_view name) {
        // Capturing a view of the name is enough because each name passed in is a string literal.
        return Report(this, [name](const std::string& text) { LogInfo("{}[{}]", name, text); });
    };
    view = CurrentPlatform().webViews->Create({.onMessage = logAs("CallFromJS"),
                                               .onError = logAs("CallOnError"),
                                               .onStarted = logAs("CallOnStarted"),
                                               .onLoaded = Report(this, &WebViewObject::OnLoaded)});
}

void WebViewObject::Show(const std::string& url) {
    const int bottom = CurrentPlatform().display->Size().y / SCREENS_PER_BOTTOM_MARGIN;
    view->SetMargins({SIDE_MARGIN, TOP_MARGIN, SIDE_MARGIN, bottom});
    view->SetVisibility(true);
    // A local path gets the file scheme, and spaces are encoded in either case: "/data/my
    // game/index.html" ends in "/data/my%20game/index.html".
    view->LoadUrl((url.starts_with("http") ? "" : FILE_SCHEME) + Replaced(url, " ", "%20"));
}

void WebViewObject::OnLoaded(const std::string& url) {
    LogInfo("CallOnLoaded[{}]", url);
    view->EvaluateScript("bridge.call('ua=' + navigator.userAgent)");
}

void WebView::StartDownloadingInto(std::string_view folder) {
    // Made absolute because the page's path is later turned into a file address.
    exportPath = std::filesystem::absolute(CurrentPlatform().dataFolder / folder);
    std::filesystem::create_directories(exportPath);
    Start(Downloading());
}

Routine WebView::Downloading() {
    const std::filesystem::path archive = exportPath / "game.zip";
    co_await Download(Url, archive, Seconds(1));
    if (!isDownloaded) co_return;
    // Throws on a broken archive, in which case the page is not opened.
    UnpackZip(archive, exportPath);
    OpenPage();
}

void WebView::OpenPage() {
    // From here on `Url` no longer holds the download address, so this must follow the download.
    Url = PagePath();
    webViewObject = CreateObject("WebViewObject").Add<WebViewObject>();
    webViewObject->Show(Url);
}

Routine WebViewVideo::Downloading() {
    const std::filesystem::path video = exportPath / VIDEO_FILE;
    co_await Download(Url, video, Seconds(1));
    if (isDownloaded && BuildPage()) OpenPage();
}

bool WebViewVideo::BuildPage() const {
    LogInfo("{}", html5Template);
    const std::optional<std::string> pattern = Resources::Current().ReadFile("HouseAds/" + html5Template);
    // A missing template throws, whereas a failed download or page write merely leaves the page
    // unopened.
    if (!pattern) throw std::runtime_error("There is no page template " + html5Template);
    const std::string sized = Replaced(Replaced(*pattern, "{width}", VIDEO_WIDTH), "{height}", VIDEO_HEIGHT);
    // The bare file name is enough for the page to find the video, since both lie in `exportPath`.
    return ReplaceFile(PagePath(), Replaced(sized, "{video}", VIDEO_FILE));
}

}  // namespace QuarlowAdsManager
