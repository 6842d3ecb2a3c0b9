#pragma once

#include <vector>

#include "synth.hpp"

namespace sounds {

/// One channel, or left and right.
using Channels = std::vector<Signal>;

/// How loud a sound is at its loudest, in decibels below full scale.
enum class Level { Ambient = -32, Soft = -24, Normal = -19, Loud = -16 };

/// The level in decibels of the loudest stretch of `windowSeconds`, with the bass counting for less, as it does to the
/// ear.
double Loudness(const Signal& signal, double windowSeconds);

/// Trims the silent tail, rounds off both ends and brings the sound to its level.
Channels MasterEffect(const Signal& effect, Level level);
/// Closes the sound into a loop of `seconds` (what hangs over is heard under its start) and brings it to its level.
Channels MasterLoop(Channels channels, double seconds, Level level);

}  // namespace sounds
