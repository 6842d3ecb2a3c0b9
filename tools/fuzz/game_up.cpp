/*
 * Holds one headless game for the whole process, in a temporary folder named after the process id
 * so that fuzzers running side by side do not share files.
 */
#include "fuzz/game_up.hpp"

#include <memory>
#include <string>

#include <unistd.h>

#include "app/settings.hpp"
#include "desktop/headless/headless_platform.hpp"
#include "drive/driver.hpp"

namespace fuzz {
namespace {

struct Game {
    Game() : folder(std::filesystem::temp_directory_path() / ("vorlak-fuzz-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder);
        desktop::Options options = app::DefaultOptions();
        options.dataFolder = folder;
        driver = std::make_unique<drive::Driver>(desktop::MakeHeadlessPlatform(options, 1));
    }
    ~Game() {
        // The game must close before its folder goes, or it could still use files there.
        driver.reset();
        std::error_code ignored;
        // The overload with an error code reports failure without throwing, as a destructor must.
        std::filesystem::remove_all(folder, ignored);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    std::filesystem::path folder;
    std::unique_ptr<drive::Driver> driver;
};

}  // namespace

const std::filesystem::path& GameUp() {
    // Built by the first call and destroyed at normal exit.
    static const Game game;
    return game.folder;
}

}  // namespace fuzz
