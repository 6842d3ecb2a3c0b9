#include "platform/platform.hpp"

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/sound_output.hpp"

namespace platform {

Platform::Platform() = default;
Platform::Platform(Platform&&) noexcept = default;
Platform& Platform::operator=(Platform&&) noexcept = default;
Platform::~Platform() = default;

}  // namespace platform
