/*
 * Turns a written tune into a stereo loop. For each section a band plays lead, chords, ornament,
 * bass and drums into separate signals, with times counted in bars and converted to seconds when a
 * note is added. The signals are then levelled, panned and given reverb in a shared mix at the
 * section's start. The finished mix is mastered with the tune's nominal length.
 */
#include "arranger.hpp"

#include <algorithm>
#include <cmath>

#include "notation.hpp"

namespace sounds {
namespace {

constexpr double BEATS_PER_BAR = 4;
constexpr std::string_view BROKEN_CHORD = ". 5 8 5 . 3 5 8";
// Sixteen steps to the bar, silent until the eleventh. An "o" sounds at half volume and an "x" at
// full, so the fill grows towards the next section.
constexpr std::string_view DRUM_FILL = ". . . . . . . . . . o . o o x x";

/// A player's place in the mix.
struct Seat {
    // The loudness to reach after measuring, with the lead at 0: the chords sit 6 dB below it.
    double decibels;
    /// From -1 (left) to 1 (right).
    double pan;
    double reverb;
};
constexpr Seat LEAD{0, 0.1, 0.25};
constexpr Seat CHORDS{-6, -0.45, 0.2};
constexpr Seat ORNAMENT{-11, 0.6, 0.35};
constexpr Seat BASS{-4.5, 0, 0};
constexpr Seat DRUMS{-5.5, 0, 0.08};

/// Plays one section, each player into a signal of their own.
class Band {
public:
    // Plays the whole section at once. The harmony is read before the body runs, because chords,
    // ornament and bass all look up their current chord in it.
    Band(const Section& section, double barSeconds, bool endsTune)
        : lead(Melody(section.lead, barSeconds, section.theme.melody)),
          barSeconds(barSeconds),
          harmony(ReadSteps(section.theme.chords)) {
        // The tune closes on one chord held to the bar line, over which the drum fill leads into whichever tune
        // follows.
        const Groove lastChord{section.groove.chordInstrument,
                               "x - - - - - - -",
                               "1",
                               {{BassDrum() + Cymbal(), "x"}, {HiHat(), ". x x x"}}};
        for (int bar = 0; bar < BARS_PER_SECTION; ++bar) {
            const bool closing = endsTune && bar == BARS_PER_SECTION - 1;
            PlayGroove(closing ? lastChord : section.groove, bar);
            // A section may have no ornament, which leaves that signal empty. The closing bar
            // drops it as well, so that the last chord stands alone.
            if (section.ornament && !closing) PlayDegrees(ornament, section.ornament, BROKEN_CHORD, KeyOf("E4"), bar);
        }
        PlayDrum({Cymbal(), "o"}, 0);
        PlayDrum({Snare() * 0.7, DRUM_FILL}, BARS_PER_SECTION - 1);
    }

    Signal lead, chords, ornament, bass, drums;

private:
    // Searches backwards for the latest chord that has begun: with starts at 0, 1 and 2.5, time 2
    // finds the one at 1. The harmony must begin at 0, or early times would find none.
    Chord ChordAt(double time) const {
        const auto current =
            std::find_if(harmony.rbegin(), harmony.rend(), [&](auto& step) { return step.start <= time; });
        return Chord(current->word);
    }

    void PlayGroove(const Groove& groove, int bar) {
        for (const Step& step : ReadSteps(groove.chordRhythm)) {
            for (const int key : ChordAt(bar + step.start).Voicing(KeyOf("G3"))) {
                PlayNote(chords, groove.chordInstrument, key, step, bar);
            }
        }
        PlayDegrees(bass, Bass, groove.bassLine, KeyOf("A1"), bar);
        for (const DrumLine& line : groove.drums) PlayDrum(line, bar);
    }

    void PlayDegrees(Signal& player, Instrument instrument, std::string_view degrees, int lowestKey, int bar) const {
        for (const Step& step : ReadSteps(degrees)) {
            const double time = bar + step.start;
            // A chord that changes in mid-bar is announced by its root.
            const bool chordBegins = std::ranges::any_of(harmony, [&](auto& chord) { return chord.start == time; });
            PlayNote(player, instrument, ChordAt(time).Degree(chordBegins ? '1' : step.word[0], lowestKey), step, bar);
        }
    }

    void PlayNote(Signal& player, Instrument instrument, int key, const Step& step, int bar) const {
        player.Add(instrument(PitchOf(key), step.length * barSeconds), (bar + step.start) * barSeconds);
    }

    void PlayDrum(const DrumLine& line, int bar) {
        for (const Step& step : ReadSteps(line.rhythm)) {
            drums.Add(line.drum, (bar + step.start) * barSeconds, step.word == "x" ? 1 : 0.5);
        }
    }

    double barSeconds;
    std::vector<Step> harmony;
};

/// Seats a player by measured loudness, so that a change of instrument keeps the balance.
void Mix(Channels& mix, const Signal& player, Seat seat, double start) {
    constexpr double BALANCE_WINDOW = 8;
    constexpr double ROOM_SECONDS = 0.9;
    // An absent player has no loudness to measure.
    if (player.samples.empty()) return;
    // The gain is the difference between the wanted and the measured level: a player at -20 meant
    // for -6 is raised by 14 dB.
    const double gain = GainOf(seat.decibels - Loudness(player, BALANCE_WINDOW));
    // The squares of the two side gains add up to 2 at any pan, so moving a player keeps its
    // power. For -0.45 they are about 1.20 left and 0.74 right.
    mix[0].Add(player.Reverb(ROOM_SECONDS, seat.reverb, 1), start, gain * std::sqrt(1 - seat.pan));
    mix[1].Add(player.Reverb(ROOM_SECONDS, seat.reverb, 1.13), start, gain * std::sqrt(1 + seat.pan));
}

}  // namespace

Channels Perform(const Tune& tune) {
    // Four beats at 120 per minute last 2 seconds.
    const double barSeconds = BEATS_PER_BAR * 60 / tune.beatsPerMinute;
    Channels mix(2);
    double start = 0;
    for (const Section& section : tune.sections) {
        // Compares addresses, so the loop must go by reference; a copy would never equal the last
        // section.
        const Band band(section, barSeconds, &section == &tune.sections.back());
        Mix(mix, band.lead, LEAD, start);
        Mix(mix, band.chords, CHORDS, start);
        Mix(mix, band.ornament, ORNAMENT, start);
        Mix(mix, band.bass, BASS, start);
        Mix(mix, band.drums, DRUMS, start);
        // Advances by the written length and not by the signal's, so notes and reverb that ring on
        // overlap the next section.
        start += BARS_PER_SECTION * barSeconds;
    }
    return MasterLoop(std::move(mix), start, Level::Soft);
}

}  // namespace sounds
