/*
 * Hands each accepted page to the browser and records it as a visit in the service, which the
 * views refer to and which must therefore outlive them. A view keeps its own margins and
 * visibility, and copies the margins into the visit when a page loads.
 */
#include "desktop/services/browser_web_views.hpp"

#include <optional>

namespace desktop {

class BrowserWebViews::View final : public platform::WebView {
public:
    View(BrowserWebViews& service, platform::WebViewSetup setup) : service(service), setup(std::move(setup)) {}

    void SetMargins(platform::WebViewMargins value) override { margins = value; }
    void SetVisibility(bool value) override { visible = value; }

    void LoadUrl(const std::string& url) override {
        if (service.conduct == Conduct::Stall) return;
        const bool isPage = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("file://");
        service.Reply(setup.onStarted, url);
        if (!isPage || service.conduct != Conduct::Work) return service.Reply(setup.onError, "Cannot load " + url);

        // An index rather than a pointer, because later pushes from other views may reallocate the
        // vector.
        visit = service.visits.size();
        service.visits.push_back({url, margins});
        // A hidden view still records its visit and reports the page as loaded, but opens no
        // browser.
        if (visible && service.browser) service.browser(url);
        service.Reply(setup.onLoaded, url);
    }

    void EvaluateScript(const std::string& script) override {
        if (visit) service.visits[*visit].scripts.push_back(script);
    }

private:
    BrowserWebViews& service;
    platform::WebViewSetup setup;
    platform::WebViewMargins margins;
    bool visible = false;
    std::optional<std::size_t> visit;
};

std::unique_ptr<platform::WebView> BrowserWebViews::Create(platform::WebViewSetup setup) {
    return std::make_unique<View>(*this, std::move(setup));
}

}  // namespace desktop
