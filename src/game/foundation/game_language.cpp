/*
 * Chooses the game's language from the device's, or from a test setting, and remembers the choice.
 */
#include "game/foundation/game_language.hpp"

#include <algorithm>

#include "engine/scene/runtime.hpp"
#include "platform/platform.hpp"

namespace game {

bool GameLanguage::IsAvailable(SystemLanguage language) {
    return std::ranges::count(availableLanguages, language) > 0;
}

SystemLanguage GameLanguage::GetSystemLanguageForDevice() {
    const SystemLanguage language =
        *_isTestLanguage ? _systemLanguageToTests : engine::CurrentPlatform().device->Language();
    // The test language passes the same check, so it too becomes English when it is not among the
    // available ones.
    currentDeviceLanguageSystem = IsAvailable(language) ? language : SystemLanguage::English;
    return *currentDeviceLanguageSystem;
}

}  // namespace game
