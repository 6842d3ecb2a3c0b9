/*
 * Answers permission questions on Android by the SDK level first, and by the device's own check
 * only from level 23 on.
 */
#include "game/foundation/platform_utilities.hpp"

#include "engine/scene/runtime.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"

namespace game {

bool AndroidUtilities::PermissionGranted(std::string_view permission) {
    const platform::Device& device = *engine::CurrentPlatform().device;
    return device.SdkLevel() < RUNTIME_PERMISSIONS_MIN_SDK_LEVEL ||
           device.CheckSelfPermission(permission) == platform::Device::PERMISSION_GRANTED;
}

}  // namespace game
