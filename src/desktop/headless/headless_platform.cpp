/*
 * Takes the base platform, gives it a virtual clock with the seed and no browser, and adds an
 * offscreen display and silent sound. Size and insets both come from the device profile, so they
 * agree.
 */
#include "desktop/headless/headless_platform.hpp"

#include "desktop/base_platform.hpp"
#include "desktop/headless/virtual_clock.hpp"
#include "desktop/sdl_display.hpp"
#include "platform/sound_output.hpp"
#include "platform/workers.hpp"

namespace desktop {

platform::Platform MakeHeadlessPlatform(const Options& options, std::uint64_t seed) {
    platform::Platform platform = MakeBasePlatform(options, std::make_unique<VirtualClock>(seed), {});
    platform.display = std::make_unique<SdlDisplay>(SdlDisplay::Options{
        .size = options.device.HeadlessScreen(), .insets = options.device.UnsafeInsets(), .offscreen = true});
    platform.sound = std::make_unique<platform::SilentSoundOutput>();
    // Replaces the worker thread that MakeBasePlatform has put here.
    platform.workers = std::make_unique<platform::JobsOnTheLoop>(*platform.answers);
    return platform;
}

}  // namespace desktop
