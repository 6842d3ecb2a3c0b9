#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "desktop/options.hpp"

namespace app {

/// One of the programs that run the game.
struct Program {
    std::string name;
    std::string description;
    /// Follows the options in the help.
    std::string epilogue;
    /// If set, the program takes `--seed`, which is stored here.
    std::uint64_t* seed = nullptr;
};

/// Reads the options and settings, calls `run` with them and gives the exit status: 2 for a bad option or setting, 1
/// when `run` throws. Either is reported in one line.
int RunProgram(const Program& program, std::span<char*> arguments,
               const std::function<void(const desktop::Options&)>& run);

}  // namespace app
