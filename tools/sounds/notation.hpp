#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "instruments.hpp"

namespace sounds {

/// A word of a score and its place in time, counted in bars.
struct Step {
    std::string word;
    double start;
    double length;
};

/// Reads a line such as "C5 - . E5 | G5". `|` ends a bar, and a bar's words share it evenly; `-` holds the word before
/// it and `.` is a rest.
std::vector<Step> ReadSteps(std::string_view line);

/// The key number of "C4" (60), "F#5" or "Bb3".
int KeyOf(std::string_view note);
double PitchOf(int key);

/// A chord such as "C", "F#m" or "G7".
struct Chord {
    explicit Chord(std::string_view name);

    /// Its notes in the octave from `lowestKey` up, so that one chord leads smoothly to the next.
    std::vector<int> Voicing(int lowestKey) const;
    /// The key of '1' (the root, the first at or above `lowestKey`), '3', '5' or '8'.
    int Degree(char degree, int lowestKey) const;

    int root;
    std::vector<int> intervals;
};

/// Plays a line of notes; "C4+E4+G4" sounds together.
Signal Melody(Instrument instrument, double barSeconds, std::string_view line);

}  // namespace sounds
