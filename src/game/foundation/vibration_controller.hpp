#pragma once

#include "platform/haptics.hpp"

namespace game {

using platform::HapticPattern;

/// Shakes the device, if the player allows it.
struct VibrationController {
    static void Haptic(HapticPattern pattern);
    static void Vibrate();
};

}  // namespace game
