#include "desktop/headless/headless_platform.hpp"

#include "desktop/base_platform.hpp"
#include "desktop/headless/silent_display.hpp"
#include "desktop/headless/virtual_clock.hpp"
#include "platform/sound_output.hpp"

namespace desktop {

platform::Platform MakeHeadlessPlatform(const Options& options, std::uint64_t seed) {
    constexpr glm::ivec2 DEFAULT_SCREEN(540, 960);
    const glm::ivec2 screen = options.device.screen.value_or(DEFAULT_SCREEN);

    platform::Platform platform = MakeBasePlatform(options, std::make_unique<VirtualClock>(seed), {});
    platform.display = std::make_unique<SilentDisplay>(screen, options.device.UnsafeInsets(screen));
    platform.sound = std::make_unique<platform::SilentSoundOutput>();
    return platform;
}

}  // namespace desktop
