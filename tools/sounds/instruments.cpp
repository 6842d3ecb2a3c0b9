/*
 * Synthesises effects, voices and instruments from a few building blocks: tones, noise, filters
 * and envelopes. Struck sounds are sums of decaying sines, blown and bowed ones are held tones
 * with fades, and drums are mostly filtered noise. Larger sounds such as sparkle, applause and the
 * crowd are made by layering many small ones. Pitches are in hertz and lengths in seconds, and
 * many filter cutoffs are multiples of the pitch so that the timbre follows the note.
 */
#include "instruments.hpp"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

using enum Wave;

/// One way in which a struck body rings, relative to its lowest.
struct Overtone {
    double pitch;
    double volume;
    double length;
};

Signal Ring(double pitch, double seconds, std::initializer_list<Overtone> overtones) {
    constexpr double HIGHEST_PITCH = 12000;
    Signal ring;
    for (const Overtone& overtone : overtones) {
        // High notes lose their upper overtones: Glass at 5200 Hz keeps only its lowest two, since
        // 2.41 * 5200 is already 12532.
        if (pitch * overtone.pitch > HIGHEST_PITCH) continue;
        ring.Add(Tone(Sine, pitch * overtone.pitch, seconds * overtone.length).Decay(), 0, overtone.volume);
    }
    return ring;
}

/// Two saws slightly out of tune, which sound like several players.
Signal Unison(const Curve& pitch, double seconds) {
    // At 440 Hz the saws lie at 439.12 and 440.88 Hz and beat about 1.8 times a second. Halving
    // the sum keeps its peak within that of one saw.
    return (Tone(Saw, pitch * 0.998, seconds) + Tone(Saw, pitch * 1.002, seconds)) * 0.5;
}

}  // namespace

Signal Thump(double pitch, double seconds) {
    // The pitch drops from double to three quarters: 68 Hz starts at 136 and ends at 51.
    return Tone(Sine, Curve{2, 1.15, 0.95, 0.85, 0.8, 0.75} * pitch, seconds).Decay().Drive(1.6);
}

Signal Click(double pitch) {
    return Noise(0.025).BandPass(pitch, 2).Decay() * 2;
}

Signal Wood(double pitch, double seconds) {
    // The overtones are no whole multiples of the pitch, and the higher ones die sooner. The click
    // at triple pitch adds the knock of the strike.
    return Ring(pitch, seconds, {{1, 1, 1}, {1.83, 0.5, 0.6}, {2.9, 0.35, 0.4}}) + Click(pitch * 3) * 0.6;
}

Signal Metal(double pitch, double seconds) {
    return Ring(pitch, seconds, {{1, 0.7, 1}, {1.51, 0.5, 0.8}, {2.32, 0.45, 0.7}, {3.17, 0.3, 0.5}, {4.6, 0.2, 0.3}});
}

Signal Glass(double pitch, double seconds) {
    // The pair at 1 and 1.007 shimmers: at 2400 Hz the two differ by 16.8 Hz.
    return Ring(pitch, seconds, {{1, 0.8, 1}, {1.007, 0.3, 1}, {2.41, 0.3, 0.5}, {4.1, 0.12, 0.25}});
}

Signal Whoosh(const Curve& pitch, double seconds) {
    return Noise(seconds).BandPass(pitch, 2.5).LowPass(pitch * 2.5).Shape({0, 0.5, 1, 0.6, 0.2, 0}) * 4;
}

Signal Blast(double pitch, double seconds) {
    // The cutoff closes from 45 to 3 times the pitch, so the blast begins bright and ends as a
    // rumble. The second low-pass comes after Drive to dull the overtones that distortion adds.
    const Signal fire = Noise(seconds).LowPass(Curve{45, 14, 8, 5, 4, 3} * pitch).Drive(6).LowPass(4000).Decay(4.5);
    return fire + Thump(pitch, seconds * 0.6) * 0.8;
}

Signal Buzz(const Curve& pitch, double seconds) {
    const Signal crackle = Noise(seconds).BandPass(2600, 1.5).Tremolo(pitch * 0.5, 1);
    return (Tone(Saw, pitch, seconds).HighPass(250) + crackle).Drive(2).LowPass(4200);
}

Signal Pop(double pitch) {
    return Tone(Sine, Curve{0.6, 1.1, 1.4, 1.5} * pitch, 0.08).Decay(4);
}

Signal Boing(double pitch, double seconds) {
    const Curve spring = (Curve{0.7, 1.3, 1.6, 1.75, 1.8} * pitch).Wobble(17, 0.12);
    return Fm(spring, 1, {2.2, 1, 0.5, 0.2}, seconds).Decay(3.5);
}

Signal RefereeWhistle(double seconds) {
    const Curve pea = Curve{2180, 2300, 2310, 2300, 2290, 2240}.Wobble(36, 0.035);
    const Signal breath = Noise(seconds).BandPass(2300, 5);
    // The tremolo uses the same rate of 36 as the pitch wobble, so loudness and pitch flutter
    // together.
    return (Tone(Sine, pea, seconds) + Tone(Sine, pea * 1.08, seconds) * 0.4 + breath)
        .Tremolo(36, 0.5)
        .Fade(0.015, 0.04);
}

Signal Scatter(int count, double seconds, double lowPitch, double highPitch, Signal (*piece)(double, double),
               double pieceSeconds) {
    // The seed depends only on the arguments, so the same call gives the same sound on every run.
    Dice dice(static_cast<unsigned>(count + lowPitch));
    Signal pieces;
    for (int i = 0; i < count; ++i) {
        // The jitter stays below one step, which keeps the pieces in order and progress under 1.
        // With 10 pieces, number 5 and a throw of 0.4 give 0.54.
        const double progress = (i + dice.Between(0, 0.8)) / count;
        const double pitch = dice.Between(lowPitch, highPitch);
        // The power above 1 crowds pieces together at the start and spreads them towards the end,
        // while they get quieter. Progress 0.54 starts at about 0.42 of the duration with volume
        // 0.57. The last pieces may ring past the duration.
        pieces.Add(piece(pitch, pieceSeconds), seconds * std::pow(progress, 1.4), 1 - 0.8 * progress);
    }
    return pieces;
}

Signal Sparkle(double seconds) {
    return Scatter(static_cast<int>(seconds * 22), seconds, 2400, 5200, Glass, 0.2) * 0.25;
}

Signal Voice(const Curve& pitch, Vowel from, Vowel to, double seconds) {
    const Signal throat = Tone(Saw, pitch, seconds) + Noise(seconds) * 0.08;
    // Two moving resonances shape the vowel, and a fixed one at 2800 Hz adds presence. Giving each
    // frequency twice holds the vowel at either end, so the glide falls in the middle.
    const Signal mouth = throat.BandPass({from.first, from.first, to.first, to.first}, 4) +
                         throat.BandPass({from.second, from.second, to.second, to.second}, 6) * 0.8 +
                         throat.BandPass(2800, 8) * 0.3;
    return mouth.LowPass(4000).Fade(0.015, seconds * 0.4) * 2.5;
}

Signal Crowd(const Curve& pitch, Vowel from, Vowel to, double seconds) {
    constexpr int FANS = 48;
    Dice dice(FANS);
    Signal crowd = Noise(seconds).BandPass(1100, 0.8).LowPass(3500).Fade(0.15, seconds * 0.6) * 0.9;
    for (int fan = 0; fan < FANS; ++fan) {
        // The throws are separate statements because the order in which function arguments are
        // evaluated is not fixed; reordering them would change the crowd.
        const double height = dice.Between(0.6, 1.7);
        const double quaver = dice.Between(3, 7);
        // Voices start up to 0.2 s apart and last 55 to 90 percent of the duration, so they do not
        // stop together.
        const double breath = seconds * dice.Between(0.55, 0.9);
        const double start = dice.Between(0, 0.2);
        crowd.Add(Voice((pitch * height).Wobble(quaver, 0.03), from, to, breath), start, 0.1);
    }
    return crowd.Reverb(0.8, 0.4);
}

Signal Applause(double seconds) {
    // Captures nothing, which lets it convert to the plain function pointer that Scatter takes.
    const auto hands = [](double pitch, double length) {
        return Noise(length, static_cast<unsigned>(pitch)).BandPass(pitch, 2).Decay();
    };
    return Scatter(static_cast<int>(seconds * 70), seconds, 900, 2400, hands, 0.04).Fade(0.15, 0).Reverb(0.6, 0.4);
}

Signal Marimba(double pitch, double seconds) {
    // A long note does not ring longer than 0.8 s. Above about 1304 Hz the 9.2 overtone passes the
    // limit in Ring and falls away.
    return Ring(pitch, 0.3 + std::min(seconds, 0.5), {{1, 1, 1}, {2, 0.12, 0.5}, {4, 0.3, 0.25}, {9.2, 0.06, 0.08}});
}

Signal Bell(double pitch, double seconds) {
    return Ring(pitch, 0.4 + seconds, {{1, 1, 1}, {2, 0.3, 0.7}, {3, 0.14, 0.4}, {5.4, 0.08, 0.15}});
}

Signal SteelDrum(double pitch, double seconds) {
    const double length = 0.35 + std::min(seconds, 0.6);
    // The octave blooms just after the strike.
    const Signal bloom = Tone(Sine, pitch * 2.004, length).Fade(0.03, 0).Decay() * 0.8;
    return Ring(pitch, length, {{1, 1, 1}, {3.01, 0.3, 0.5}, {4.03, 0.14, 0.3}, {5.1, 0.06, 0.15}}) + bloom;
}

Signal Flute(double pitch, double seconds) {
    // Sounds slightly beyond the written length, so the fade-out overlaps the next note.
    const double length = seconds + 0.04;
    const Signal breath = Noise(length).BandPass(pitch * 2, 6) * 0.25;
    return (Fm(Curve(pitch).Wobble(5.5, 0.005), 1, {0.9, 0.6}, length) + breath).Shape({1, 0.8}).Fade(0.025, 0.07);
}

Signal Brass(double pitch, double seconds) {
    const double length = seconds + 0.03;
    const Signal lips = Unison(Curve(pitch).Wobble(5.5, 0.003), length);
    // The filter opens quickly and closes slowly, which makes the brassy attack. At 220 Hz the
    // cutoff goes from 440 up to 990 and ends at 572.
    return lips.LowPass(Curve{2, 4.5, 4, 3.6, 3.2, 3, 2.6} * pitch, 0.9).Shape({1, 0.75}).Fade(0.018, 0.06);
}

Signal Organ(double pitch, double seconds) {
    // The first four harmonics, each weaker than the one below it.
    const Signal pipes = Tone(Sine, pitch, seconds) + Tone(Sine, pitch * 2, seconds) * 0.6 +
                         Tone(Sine, pitch * 3, seconds) * 0.35 + Tone(Sine, pitch * 4, seconds) * 0.15;
    return pipes.Decay(1.5).Fade(0.006, 0.03);
}

Signal Guitar(double pitch, double seconds) {
    // The closing filter dulls the note as it fades, as on a plucked string.
    return Unison(pitch, seconds + 0.1).LowPass(Curve{8, 4, 2.5, 2, 1.5} * pitch).Decay(3.5);
}

Signal Strings(double pitch, double seconds) {
    return Unison(Curve(pitch).Wobble(4.7, 0.003), seconds + 0.1).LowPass(1700).Fade(0.05, 0.2);
}

Signal Bass(double pitch, double seconds) {
    // The saw's overtones carry the line on speakers too small for the fundamental.
    const Signal growl = Tone(Saw, pitch, seconds).LowPass({1100, 550, 420, 350}) * -0.7;
    // The short fades keep the low sine from clicking where the note starts and stops.
    return (Tone(Sine, pitch, seconds) * 0.6 + growl).Decay(1.2).Fade(0.005, 0.03);
}

Signal BassDrum() {
    return Thump(68, 0.2) + Click(1500) * 0.15;
}

Signal Snare() {
    return Noise(0.17).BandPass(2600, 0.6).LowPass(7000).Decay() * 1.3 + Thump(190, 0.09) * 0.45;
}

Signal Clap() {
    // Three bursts 9 ms apart sound like several hands, and the longer noise from 24 ms on forms
    // the tail.
    return (Noise(0.02).Decay().Repeat(3, 0.009) + Noise(0.15, 2).Decay().After(0.024)).BandPass(1400, 1.3) * 2.2;
}

Signal HiHat() {
    return Noise(0.06, 3).HighPass(6500).LowPass(11000).Decay() * 0.5;
}

Signal Shaker() {
    return Noise(0.07, 4).BandPass(6000, 1.5).Shape({0, 1, 0.35, 0.1, 0}) * 0.3;
}

Signal Cymbal() {
    // The falling cutoff darkens the long tail as it decays.
    return Noise(1.3, 5).HighPass(4200).LowPass({10000, 6000}).Decay() * 0.45;
}

}  // namespace sounds
