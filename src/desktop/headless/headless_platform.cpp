#include "desktop/headless/headless_platform.hpp"

#include "desktop/headless/silent_display.hpp"
#include "desktop/headless/virtual_clock.hpp"
#include "platform/sound_output.hpp"

namespace desktop {

platform::Platform MakeHeadlessPlatform(const std::filesystem::path& dataFolder, std::uint64_t seed) {
    platform::Platform platform;
    platform.assetFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    platform.dataFolder = dataFolder;
    platform.clock = std::make_unique<VirtualClock>(seed);
    platform.display = std::make_unique<SilentDisplay>(glm::ivec2(540, 960), platform::Insets{});
    platform.sound = std::make_unique<platform::SilentSoundOutput>();
    return platform;
}

}  // namespace desktop
