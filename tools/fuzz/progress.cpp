// A progress file of any content, as the mode's progress loads it and the menus read it.
#include "fuzz/game_up.hpp"
#include "game/foundation/encrypted_file.hpp"
#include "game/play/game_progress.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::GameUp();
    const game::GameMode mode = game::GameMode::Standard;
    game::EncryptedFile::WriteFile(fmt::format("pgrs_{}.bin", static_cast<int>(mode)), fuzz::AsText(data, size));
    game::GameModeProgress progress = game::GameModeProgress::Build(mode);
    progress.GetStarsInMode();
    progress.LastUnlockedLevel();
    return 0;
}
