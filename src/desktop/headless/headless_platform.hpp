#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/platform.hpp"

namespace desktop {

/// A platform without a window or a sound device, on a virtual clock.
platform::Platform MakeHeadlessPlatform(const std::filesystem::path& dataFolder, std::uint64_t seed);

}  // namespace desktop
