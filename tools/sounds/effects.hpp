#pragma once

#include <string>
#include <vector>

#include "mastering.hpp"

namespace sounds {

/// A sound effect, written to Sounds/<name>.ogg.
struct Effect {
    std::string name;
    Level level;
    Signal signal;
};

// An effect whose name ends in "Loop" is LOOP_SOURCE long, and its last LOOP_OVERLAP is faded into its start. Its
// pitches and rates must fit a whole number of times into LOOP_SECONDS.
constexpr double LOOP_SECONDS = 2;
constexpr double LOOP_OVERLAP = 0.1;
constexpr double LOOP_SOURCE = LOOP_SECONDS + LOOP_OVERLAP;

std::vector<Effect> InterfaceSounds();
std::vector<Effect> MatchSounds();
std::vector<Effect> PropSounds();

}  // namespace sounds
