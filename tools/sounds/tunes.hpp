#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "instruments.hpp"

namespace sounds {

constexpr int BARS_PER_SECTION = 8;

/// One bar of one drum: `x` is a hit and `o` a soft one.
struct DrumLine {
    Signal drum;
    std::string_view rhythm;
};

/// What the band plays in every bar under the melody.
struct Groove {
    Instrument chordInstrument;
    std::string_view chordRhythm;
    /// In degrees of the bar's chord: 1, 3, 5 and 8.
    std::string_view bassLine;
    std::vector<DrumLine> drums;
};

/// BARS_PER_SECTION bars of melody and their chords.
struct Theme {
    std::string_view chords;
    std::string_view melody;
};

/// A theme, and who plays it this time round.
struct Section {
    Theme theme;
    Groove groove;
    Instrument lead;
    /// Plays broken chords above the band; may be null.
    Instrument ornament = nullptr;
};

/// A piece of music, written to Music/<name>.ogg.
struct Tune {
    std::string name;
    double beatsPerMinute;
    std::vector<Section> sections;
};

std::vector<Tune> Tunes();

}  // namespace sounds
