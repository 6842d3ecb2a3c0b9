/*
 * Answers commands from standard input with one line of JSON each, until the input ends or the
 * output fails.
 */
#include <csignal>
#include <iostream>

#include "app/command_line.hpp"
#include "desktop/headless/headless_platform.hpp"
#include "drive/driver.hpp"
#include "engine/formats/text.hpp"

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    const app::Program program{"vorlak-drive", "Vorlak without a window, on a virtual clock.", drive::Driver::Help(),
                               &seed};
    // A reader that goes away must not cost the game its last save.
    std::signal(SIGPIPE, SIG_IGN);

    return app::RunProgram(program, {argv, argv + argc}, [&seed](const desktop::Options& options) {
        drive::Driver driver(desktop::MakeHeadlessPlatform(options, seed));
        // The driver's constructor runs no frame, so the first command would otherwise meet a game
        // that has not begun.
        driver.RunFrames();
        for (std::string line; std::cout && std::getline(std::cin, line);) {
            // The flush lets a caller on a pipe read each reply before sending more.
            if (!engine::Trimmed(line).empty()) std::cout << driver.Execute(line).Text() << std::endl;
        }
    });
}
