/*
 * Passes shake requests to the platform's haptics only while the player's vibration setting is on,
 * reading the setting from UserPreferences at each call.
 */
#include "game/foundation/vibration_controller.hpp"

#include "engine/scene/runtime.hpp"
#include "game/foundation/user_preferences.hpp"
#include "platform/platform.hpp"

namespace game {

void VibrationController::Haptic(HapticPattern pattern) {
    if (UserPreferences::Data().vibration) CurrentPlatform().haptics->Play(pattern);
}

void VibrationController::Vibrate() {
    if (UserPreferences::Data().vibration) CurrentPlatform().haptics->Vibrate();
}

}  // namespace game
