#pragma once

#include <array>

#include "engine/core/per_run.hpp"
#include "platform/device.hpp"

namespace game {

using platform::SystemLanguage;

/// Chooses, of the languages that the game speaks, the one for this device.
class GameLanguage {
public:
    static constexpr std::array availableLanguages{SystemLanguage::English, SystemLanguage::Polish};

    static bool IsAvailable(SystemLanguage language);
    /// The device's own language if the game speaks it, otherwise English.
    static SystemLanguage GetSystemLanguageForDevice();

    static inline engine::PerRun<SystemLanguage> currentDeviceLanguageSystem;
    /// Treats every device as if it were set to the test language.
    static inline engine::PerRun<bool> _isTestLanguage;

private:
    static constexpr SystemLanguage _systemLanguageToTests = SystemLanguage::English;
};

}  // namespace game
