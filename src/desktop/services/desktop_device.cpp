/*
 * Filters the links the game wants opened: an accepted address is recorded and then passed to the
 * browser if there is one, while others only leave a log line.
 */
#include "desktop/services/desktop_device.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/log.hpp"
#include "engine/formats/text.hpp"

namespace desktop {
namespace {

bool MayBeOpened(std::string_view url) {
    const std::string lower = engine::Lowercase(url);
    const bool hasControls = std::ranges::any_of(url, [](unsigned char letter) { return std::iscntrl(letter); });
    return !hasControls &&
           (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("market:"));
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
