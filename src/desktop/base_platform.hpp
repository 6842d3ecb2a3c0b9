#pragma once

#include "desktop/services/desktop_device.hpp"
#include "platform/platform.hpp"

namespace desktop {

/// The folder of assets beside the running program.
std::filesystem::path AssetFolder();

/// What the platform is with or without a window: folders, settings and services. It has no display or sound yet.
platform::Platform MakeBasePlatform(const Options& options, std::unique_ptr<platform::Clock> clock,
                                    DesktopDevice::Browser browser);

}  // namespace desktop
