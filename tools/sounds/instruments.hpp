#pragma once

#include "synth.hpp"

namespace sounds {

// Things that are hit.
Signal Thump(double pitch, double seconds);
Signal Click(double pitch);
Signal Wood(double pitch, double seconds);
Signal Metal(double pitch, double seconds);
Signal Glass(double pitch, double seconds);

// Air, fire and current.
Signal Whoosh(const Curve& pitch, double seconds);
Signal Blast(double pitch, double seconds);
Signal Buzz(const Curve& pitch, double seconds);
Signal Pop(double pitch);
Signal Boing(double pitch, double seconds);
Signal RefereeWhistle(double seconds);

/// `count` pieces at random pitches, thinning out over `seconds`: debris, coins, sparkles.
Signal Scatter(int count, double seconds, double lowPitch, double highPitch, Signal (*piece)(double, double),
               double pieceSeconds);
Signal Sparkle(double seconds);

/// The two mouth resonances that tell one vowel from another.
struct Vowel {
    double first;
    double second;
};
constexpr Vowel AH{800, 1250};
constexpr Vowel EH{580, 1850};
constexpr Vowel EE{320, 2400};
constexpr Vowel OH{500, 880};
constexpr Vowel OO{340, 760};
constexpr Vowel UH{620, 1150};

/// A cartoon voice that glides from one vowel to another.
Signal Voice(const Curve& pitch, Vowel from, Vowel to, double seconds);
Signal Crowd(const Curve& pitch, Vowel from, Vowel to, double seconds);
Signal Applause(double seconds);

/// Plays one note that is held for `seconds`; it may ring on for longer.
using Instrument = Signal (*)(double pitch, double seconds);
Signal Marimba(double pitch, double seconds);
Signal Bell(double pitch, double seconds);
Signal SteelDrum(double pitch, double seconds);
Signal Flute(double pitch, double seconds);
Signal Brass(double pitch, double seconds);
Signal Organ(double pitch, double seconds);
Signal Guitar(double pitch, double seconds);
Signal Strings(double pitch, double seconds);
Signal Bass(double pitch, double seconds);

// The drum kit.
Signal BassDrum();
Signal Snare();
Signal Clap();
Signal HiHat();
Signal Shaker();
Signal Cymbal();

}  // namespace sounds
