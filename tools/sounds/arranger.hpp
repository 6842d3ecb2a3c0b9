#pragma once

#include "mastering.hpp"
#include "tunes.hpp"

namespace sounds {

/// Plays a tune with the whole band and mixes it into a finished stereo loop.
Channels Perform(const Tune& tune);

}  // namespace sounds
