#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/device.hpp"
#include "platform/display.hpp"
#include "platform/settings.hpp"

namespace desktop {

/// The phone that the desktop passes itself off as.
struct DeviceProfile {
    platform::OperatingSystem system = platform::OperatingSystem::Android;
    platform::SystemLanguage language = platform::SystemLanguage::English;
    /// In pixels. Without it a window fits the desktop.
    std::optional<glm::ivec2> screen;
    bool notch = false;

    glm::ivec2 HeadlessScreen() const { return screen.value_or(glm::ivec2(540, 960)); }
    platform::Insets UnsafeInsets() const {
        constexpr int NOTCHES_PER_HEIGHT = 25;
        return {.top = notch ? HeadlessScreen().y / NOTCHES_PER_HEIGHT : 0};
    }
};

/// All that a desktop platform is made from.
struct Options {
    std::filesystem::path dataFolder;
    DeviceProfile device;
    platform::Settings settings;
    /// When set, no request waits longer for its answer than this, whatever its own time-out. Tests meet a stalled
    /// server with it without waiting out the full time-out.
    std::chrono::milliseconds longestRequest{};
};

}  // namespace desktop
