#pragma once

#include <vector>

#include "desktop/services/desktop_device.hpp"
#include "desktop/services/stand_in.hpp"
#include "platform/web_view.hpp"

namespace desktop {

/// Stands in for the phone's web views by handing their pages to the system's browser. That one is out of the game's
/// reach, so margins and scripts are only noted and no page ever sends a message.
class BrowserWebViews final : public platform::WebViews, public StandIn {
public:
    struct Visit {
        std::string url;
        platform::WebViewMargins margins;
        std::vector<std::string> scripts;
    };

    /// Without a browser, pages are only noted.
    BrowserWebViews(platform::AnswerQueue& answers, DesktopDevice::Browser browser)
        : StandIn(answers), browser(std::move(browser)) {}

    std::unique_ptr<platform::WebView> Create(platform::WebViewSetup setup) override;

    const std::vector<Visit>& Visits() const { return visits; }

private:
    class View;

    DesktopDevice::Browser browser;
    std::vector<Visit> visits;
};

}  // namespace desktop
