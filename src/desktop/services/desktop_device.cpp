#include "desktop/services/desktop_device.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/log.hpp"

namespace desktop {
namespace {

bool MayBeOpened(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    const bool hasControls = std::ranges::any_of(url, [](unsigned char letter) { return std::iscntrl(letter); });
    return !hasControls && (startsWith("http://") || startsWith("https://") || startsWith("market:"));
}

}  // namespace

void DesktopDevice::OpenUrl(std::string_view url) {
    if (url.empty()) {
        engine::LogInfo("No address is set for this link");
    } else if (!MayBeOpened(url)) {
        engine::LogWarning("Refused to open an address that is not http, https or market");
    } else {
        openedUrls.emplace_back(url);
        if (browser) browser(openedUrls.back());
    }
}

}  // namespace desktop
