/*
 * Turns written scores into timed steps, key numbers, pitches and sound. A line is split into bars
 * and the bars into words; Melody then splits each word into notes, looks up their pitches and
 * adds the instrument's output at the right time. Chord works on the same key numbers and can
 * supply voicings and single degrees.
 */
#include "notation.hpp"

#include <cmath>
#include <stdexcept>

namespace sounds {
namespace {

constexpr int OCTAVE = 12;
constexpr int MINOR_THIRD = 3;
constexpr int MAJOR_THIRD = 4;
constexpr int FIFTH = 7;
constexpr int SEVENTH = 10;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.push_back(piece);
        // The separator goes too, except after the last piece, where there is none; min keeps the
        // cut within the text.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return pieces;
}

/// Takes the letter and its sharp or flat off the front of `name`; returns the semitones above C.
int TakeSemitone(std::string_view& name) {
    // The position of a letter is its semitone: E is at 4, F at 5, B at 11.
    constexpr std::string_view KEYBOARD = "C D EF G A B";
    const std::size_t letter = KEYBOARD.find(name.at(0));
    if (letter == std::string_view::npos) throw std::invalid_argument("not a note: " + std::string(name));
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

int FirstKeyFrom(int lowestKey, int semitone) {
    // The remainder of a negative number is negative in C++, hence the second step. From key 55,
    // semitone 0 gives -7, then 5, so key 60.
    return lowestKey + ((semitone - lowestKey) % OCTAVE + OCTAVE) % OCTAVE;
}

}  // namespace

std::vector<Step> ReadSteps(std::string_view line) {
    std::vector<Step> steps;
    double barStart = 0;
    for (const std::string_view bar : Split(line, '|')) {
        const std::vector<std::string_view> words = Split(bar, ' ');
        const double length = 1 / static_cast<double>(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            // The last step survives the bar line, so "C6 | -" holds C6 for two bars.
            if (words[i] == "-" && !steps.empty()) {
                steps.back().length += length;
            } else if (words[i] != ".") {
                steps.push_back({std::string(words[i]), barStart + static_cast<double>(i) * length, length});
            }
        }
        // A bar holding only spaces still takes up time, while "||" leaves no bar at all.
        ++barStart;
    }
    return steps;
}

int KeyOf(std::string_view note) {
    const int semitone = TakeSemitone(note);
    // A4 gives 9 + 12 * 5 = 69. A flat may drop below the octave: Cb4 is 59, the same key as B3.
    return semitone + OCTAVE * (std::stoi(std::string(note)) + 1);
}

double PitchOf(int key) {
    constexpr int A4_KEY = 69;
    constexpr double A4_PITCH = 440;
    return A4_PITCH * std::exp2(static_cast<double>(key - A4_KEY) / OCTAVE);
}

// TakeSemitone shortens `name`, so the body sees just the suffix, such as "m" or "7".
Chord::Chord(std::string_view name) : root(TakeSemitone(name)) {
    intervals = {0, name.starts_with('m') ? MINOR_THIRD : MAJOR_THIRD, FIFTH};
    if (name.ends_with('7')) intervals.push_back(SEVENTH);
}

std::vector<int> Chord::Voicing(int lowestKey) const {
    std::vector<int> keys;
    // Keys come in interval order, not sorted: F major from key 60 gives 65, 69, 60.
    for (const int interval : intervals) keys.push_back(FirstKeyFrom(lowestKey, root + interval));
    return keys;
}

int Chord::Degree(char degree, int lowestKey) const {
    const int rootKey = FirstKeyFrom(lowestKey, root);
    // A degree other than 1, 3, 5 or 8 is not found, and `at` throws.
    return rootKey + (degree == '8' ? OCTAVE : intervals.at(std::string_view("135").find(degree)));
}

Signal Melody(Instrument instrument, double barSeconds, std::string_view line) {
    Signal melody;
    for (const Step& step : ReadSteps(line)) {
        const std::vector<std::string_view> notes = Split(step.word, '+');
        for (const std::string_view note : notes) {
            // Scaling by the root of the note count keeps a chord about as strong as one note;
            // three notes play at 0.58 each.
            melody.Add(instrument(PitchOf(KeyOf(note)), step.length * barSeconds), step.start * barSeconds,
                       1 / std::sqrt(notes.size()));
        }
    }
    return melody;
}

}  // namespace sounds
