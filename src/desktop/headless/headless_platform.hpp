#pragma once

#include <cstdint>

#include "desktop/options.hpp"
#include "platform/platform.hpp"

namespace desktop {

/// A platform without a window or a sound device, on a virtual clock. Its display starts when first drawn on.
platform::Platform MakeHeadlessPlatform(const Options& options, std::uint64_t seed);

}  // namespace desktop
