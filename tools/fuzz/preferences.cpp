// A player's record of any content, enciphered as the game saves it, then loaded.
#include "engine/scene/runtime.hpp"
#include "fuzz/game_up.hpp"
#include "game/foundation/encrypted_file.hpp"
#include "game/foundation/user_preferences.hpp"
#include "platform/platform.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::GameUp();
    const std::string& key = engine::CurrentPlatform().settings.save.playerKey;
    game::UserPreferences::SaveLocal(game::DES::EncryptToBase64(fuzz::AsText(data, size), key));
    game::UserPreferences::LoadFromFile();
    return 0;
}
