#pragma once

#include "desktop/options.hpp"
#include "platform/platform.hpp"

namespace desktop {

/// A platform for playing: a window (its display is an `SdlDisplay`), the sound device, the real clock and the
/// system's browser. Throws when there is no desktop.
platform::Platform MakeWindowPlatform(const Options& options);

}  // namespace desktop
