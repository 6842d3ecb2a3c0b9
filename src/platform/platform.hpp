#pragma once

#include <filesystem>
#include <memory>

namespace platform {

class Clock;
class Display;
class SoundOutput;

/// Everything that the machine supplies to one run of the game.
struct Platform {
    Platform();
    Platform(Platform&&) noexcept;
    Platform& operator=(Platform&&) noexcept;
    ~Platform();

    std::filesystem::path assetFolder;
    /// Where saves and caches live from one run to the next.
    std::filesystem::path dataFolder;

    std::unique_ptr<Clock> clock;
    std::unique_ptr<Display> display;
    std::unique_ptr<SoundOutput> sound;
};

}  // namespace platform
