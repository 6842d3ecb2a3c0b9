/*
 * Plays the game in a window with the options from RunProgram; as no seed is set, --seed is not
 * offered.
 */
#include "app/command_line.hpp"
#include "app/window_loop.hpp"

int main(int argc, char** argv) {
    const app::Program program{"vorlak", "Vorlak: a football ricochet game.",
                               "Hold the mouse button to aim and let go to shoot. Esc goes back."};
    return app::RunProgram(program, {argv, argv + argc}, [](const auto& options) { app::PlayInWindow(options); });
}
