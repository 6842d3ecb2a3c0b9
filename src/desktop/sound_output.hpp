#pragma once

#include <memory>

#include "platform/sound_output.hpp"

namespace desktop {

/// Opens the default sound device. A machine that has none gets the silent output and one line in the log.
std::unique_ptr<platform::SoundOutput> OpenSoundOutput();

}  // namespace desktop
