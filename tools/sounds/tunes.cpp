/*
 * Writes three tunes as data: each function pairs themes with grooves and lead instruments in a
 * list of four sections, and Tunes gathers the results. Instruments are handed over uncalled,
 * while drums are called here and stored as finished sounds. The note, chord and rhythm strings
 * are literals, which matters because the structs hold only string views: text built at run time
 * would be gone once the function returned.
 */
#include "tunes.hpp"

namespace sounds {
namespace {

/// A bouncy off-beat tune in C major.
Tune KickOff() {
    // Chords and melody must both fill eight bars, and the melodies here have eight steps in each.
    // Adjacent literals join into one string, so the bar line that ends the first row of a melody
    // has to stay.
    const Theme verse{"C | Am | F | G | C | Am | F G | C",
                      "G4 . C5 . E5 - D5 C5 | E5 - . A4 - . A4 B4 | C5 . A4 . F5 - E5 C5 | D5 - - . G4 . A4 B4 |"
                      "C5 . E5 . G5 - E5 C5 | A5 - . E5 - . C5 E5 | F5 . E5 C5 D5 . B4 G4 | C5 - - - . . . ."};
    // The last two bars change chord halfway, and the melody follows: F#5 belongs to D7 and F5 to
    // G7, which leads back to the C that opens the verse.
    const Theme bridge{"F | G | Em | Am | Dm | G | C A7 | D7 G7",
                       "A5 - - G5 F5 - C5 - | B4 - D5 - G5 - - . | G5 - - F5 E5 - B4 - | C5 - E5 - A5 - - . |"
                       "F5 . F5 E5 D5 . A4 . | D5 . D5 C5 B4 . G4 . | E5 . G5 . A5 - G5 E5 | F#5 - D5 . F5 - D5 B4"};
    const Groove skip{Organ,
                      ". x . x . x . x",
                      "1 - . 1 5 - . 5",
                      {{BassDrum(), "x . x ."}, {Snare(), ". x . x"}, {HiHat(), "o x o x o x o x"}}};
    const Groove walk{Organ,
                      ". x . x . x . x",
                      "1 3 5 3",
                      {{BassDrum(), "x . . o x . . ."}, {Snare(), ". . x . . . x o"}, {Shaker(), "x o x o x o x o"}}};
    // The fourth entry of a section is the ornament; where it is left out, it stays null.
    return {"KickOff",
            128,
            {{verse, skip, Marimba}, {verse, skip, Brass}, {bridge, walk, Flute, Marimba}, {verse, skip, Brass, Bell}}};
}

/// Steel drums over a three-three-two beat, in F major.
Tune BeachBall() {
    const Theme verse{"F | Bb | C7 | F | Dm | Gm | C7 | F",
                      "A4 - - C5 - - F5 - | D5 - - F5 - - D5 Bb4 | C5 - - E5 - - G5 E5 | F5 - C5 A4 - . . . |"
                      "A4 - - D5 - - F5 - | G5 - - D5 - - Bb4 D5 | E5 . E5 D5 C5 . G4 E5 | F5 - - - . . . ."};
    const Theme bridge{"Bb | C | Am | Dm | Gm | C7 | F D7 | Gm C7",
                       ". D5 F5 D5 Bb5 - A5 G5 | - E5 G5 E5 C5 - . . | . C5 E5 C5 A5 - G5 F5 | - D5 F5 D5 A4 - . . |"
                       "Bb4 . D5 . G5 - F5 D5 | E5 . G5 . Bb5 - A5 G5 | A5 - F5 - F#5 - A5 - | G5 - D5 - E5 - C5 -"};
    // The wood block hits steps 1, 4 and 7 of eight, which makes the three-three-two beat; the
    // moving bass notes fall on the same steps.
    const Groove sway{Guitar,
                      ". . x x . x x .",
                      "1 - - 5 - - 8 5",
                      {{BassDrum(), "x . x ."},
                       {Wood(820, 0.07) * 0.35, "x . . x . . x ."},
                       {Thump(240, 0.12) * 0.35, ". . o . . x . x"},
                       {Shaker(), "x o o x x o o x x o o x x o o x"}}};
    // A copy, so the added snare is not heard in the first verse, which keeps plain `sway`. The
    // snare must go in before the sections below copy the groove.
    Groove carnival = sway;
    carnival.drums.push_back({Snare(), ". . . o . . x . . . . o . . x ."});
    return {"BeachBall",
            120,
            {{verse, sway, SteelDrum},
             {verse, carnival, Flute},
             {bridge, carnival, SteelDrum},
             {verse, carnival, SteelDrum, Marimba}}};
}

/// A terrace anthem in A minor.
Tune Floodlights() {
    const Theme verse{"Am | F | C | G | Am | F | Dm E7 | Am",
                      "A4 . A4 C5 E5 - D5 C5 | F5 - - E5 C5 - A4 - | G4 . G4 C5 E5 - D5 C5 | D5 - - B4 G4 - . . |"
                      "A4 . A4 C5 E5 - G5 E5 | A5 - - G5 F5 - C5 - | D5 . F5 D5 E5 . B4 G#4 | A4 - - - . . . ."};
    // Ends on E7, whose G#4 in the melody pulls back to the A minor of the verse.
    const Theme chorus{"F | G | C | Am | Dm | G | F | E7",
                       "C5 - F5 - A5 - - G5 | G5 - D5 - B4 - C5 D5 | E5 - G5 - C6 - - B5 | A5 - E5 - C5 - . . |"
                       "D5 - F5 - A5 - G5 F5 | G5 - - D5 B4 - D5 - | C5 . C5 D5 F5 - E5 D5 | E5 - - - G#4 - B4 -"};
    const Groove stomp{Guitar,
                       "x . . x . . x .",
                       "1 . 1 1 . 1 5 8",
                       {{BassDrum(), "x x . . x x . ."}, {Clap(), ". x . x"}, {HiHat(), "o o o o o o o x"}}};
    // Lifts the chorus by contrast with `stomp`: a bass drum on all four steps, and a bass that
    // leaps between the root and its octave.
    const Groove drive{Strings,
                       "x x",
                       "1 8 1 8 1 8 1 8",
                       {{BassDrum(), "x x x x"}, {Clap(), ". x . x"}, {HiHat(), ". x . x . x . x"}}};
    return {
        "Floodlights",
        126,
        {{verse, stomp, Bell}, {verse, stomp, Brass}, {chorus, drive, Brass, Marimba}, {verse, drive, Flute, Marimba}}};
}

}  // namespace

std::vector<Tune> Tunes() {
    return {KickOff(), BeachBall(), Floodlights()};
}

}  // namespace sounds
