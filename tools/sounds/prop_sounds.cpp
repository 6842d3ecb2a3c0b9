/*
 * Builds the list of sounds for things in a level: explosions, breaking and struck materials,
 * lasers, switches and steady hums. The one-shot recipes set their own lengths, whereas the
 * looping ones run for LOOP_SOURCE so that the caller can wrap them into a seamless loop. Helpers
 * cover the shapes that recur with other pitches.
 */
#include "effects.hpp"
#include "notation.hpp"

namespace sounds {
namespace {

using enum Level;
using enum Wave;

// Length and pitch range of a splinter are fixed, so callers control density: 9 pieces in 0.35 s
// fall about twice as thickly as 10 in 0.7 s.
Signal Splinters(int count, double seconds) {
    return Scatter(count, seconds, 260, 950, Wood, 0.08);
}

// Two knocks 0.08 s apart, the second with a metallic ring an octave above it. The order of the
// pitches gives the direction: 700 then 380 Hz for a press, 380 then 700 Hz for the release.
Signal Latch(double firstPitch, double secondPitch) {
    return Wood(firstPitch, 0.05) * 0.6 + (Wood(secondPitch, 0.09) + Metal(secondPitch * 2, 0.14) * 0.35).After(0.08);
}

Signal SlideWhistle(const Curve& pitch) {
    // The length is fixed at 0.2 s with the fade-out starting at 0.12 s. The pop in "MoleAppear"
    // comes at 0.15 s, while the whistle is dying away.
    return Fm(pitch, 1, 0.4, 0.2).Fade(0.02, 0.08);
}

Signal Hum(double pitch, double ratio, double pulseRate) {
    // The added sine sits 1 Hz off the exact octave, at 221 Hz for a pitch of 110, so the layers
    // drift slowly against each other instead of staying locked.
    return (Fm(pitch, ratio, 1.6, LOOP_SOURCE) + Tone(Sine, pitch * 2 + 1, LOOP_SOURCE) * 0.3).Tremolo(pulseRate, 0.3);
}

}  // namespace

// An entry whose name ends in "Loop" is mastered as a loop, any other as a one-shot with its
// silent tail trimmed. Renaming an entry can thus change its treatment as well as its file, and a
// new loop needs both the ending and a LOOP_SOURCE length.
std::vector<Effect> PropSounds() {
    // Method calls bind before `*`, and `*` before `+`, so a trailing factor or effect touches
    // only its own part. Parentheses are needed to reach the whole mix, as in "CrateExplosion",
    // where the reverb covers both the blast and the splinters.
    return {
        {"CrateExplosion", Loud, (Blast(70, 1.1) + Splinters(10, 0.7).After(0.08) * 0.25).Reverb(0.8, 0.2)},
        {"BoxBreak", Normal, Thump(140, 0.1) + Noise(0.16).BandPass(1500, 0.8).Decay() * 2 + Splinters(9, 0.35) * 0.7},
        {"WallBreak", Normal, Blast(110, 0.35) + Scatter(12, 0.55, 130, 380, Wood, 0.07) * 0.6},
        {"BalloonPop", Normal, Noise(0.09).LowPass({6000, 1200}).Decay(6) * 1.5 + Thump(330, 0.07)},
        {"CannonFire", Loud, Blast(105, 0.45) + Pop(180) * 0.7},
        {"RocketLaunch", Normal, Thump(110, 0.15) * 0.5 + Whoosh({350, 900, 1700, 2400}, 0.8).Tremolo(38, 0.35)},
        {"RopeSnap", Normal, Click(2200) + Guitar(147, 0.25) + Whoosh({2400, 900}, 0.14) * 0.4},

        {"WoodHit", Soft, Wood(290, 0.12) + Thump(140, 0.08) * 0.5},
        {"MetalHit", Soft, Metal(470, 0.35) + Click(2000) * 0.5},
        {"StoneHit", Soft, Thump(120, 0.1) + Noise(0.08).BandPass(850, 1).Decay() * 2.5},
        {"GlassHit", Normal, Glass(1480, 0.35) + Glass(2090, 0.2) * 0.4 + Thump(240, 0.05) * 0.5},
        {"SpikePop", Normal, Click(2600) + Thump(280, 0.06) + Noise(0.4).BandPass({4200, 1800}, 2).Decay(3) * 1.2},
        {"Trampoline", Normal, Boing(190, 0.5) + Thump(110, 0.08) * 0.4},

        {"Portal", Normal,
         Fm(Curve{900, 320, 600, 1400}.Wobble(28, 0.08), 0.5, 1.2, 0.3).Fade(0.01, 0.12).Reverb(0.4, 0.3)},
        {"PathChanger", Normal,
         Fm({420, 1000, 1350}, 2, {1.4, 0.3}, 0.18).Decay(2.5) + Whoosh({900, 2600}, 0.18) * 0.4},
        {"Prism", Normal, Melody(Bell, 0.09, "E6 B6 E7").Tremolo(20, 0.4)},
        {"MoleAppear", Soft, SlideWhistle({380, 520, 900}) + Pop(500).After(0.15) * 0.6},
        {"MoleHide", Soft, SlideWhistle({850, 480, 320})},
        {"MoleHit", Normal, Wood(480, 0.12) + Voice({700, 950, 620}, EE, EH, 0.17).After(0.04) * 0.6},

        {"LaserOn", Soft, Fm({180, 700, 880}, 2, {2, 0.8}, 0.22).Fade(0.01, 0.1)},
        {"LaserOff", Soft, Fm({880, 300, 110}, 2, {1.5, 0.5}, 0.28).Fade(0.005, 0.15)},
        {"LaserBurn", Normal, Fm({1700, 600, 250}, 1.5, 2, 0.2).Decay(3) + Noise(0.35).BandPass(3600, 1.5).Decay(4)},
        {"ElectricZap", Normal, Buzz(Curve{150, 95}.Wobble(27, 0.3), 0.35).Decay(2.5)},
        {"LaserHumLoop", Ambient, Hum(110, 2, 6)},
        {"MagnetHumLoop", Ambient, Hum(82, 1, 3)},
        {"ElectricBuzzLoop", Ambient, Buzz(100, LOOP_SOURCE).Tremolo(7, 0.4).LowPass(2500)},
        {"SprinklerLoop", Ambient, Noise(LOOP_SOURCE).BandPass(3400, 1).LowPass(6000).Tremolo(8, 0.6)},
        {"WindLoop", Ambient, Noise(LOOP_SOURCE).BandPass(Curve(520).Wobble(0.5, 0.25), 2).LowPass(1500)},

        {"ButtonPress", Normal, Latch(700, 380) + Melody(Bell, 0.05, "G5").After(0.1) * 0.35},
        {"ButtonRelease", Soft, Latch(380, 700)},
        {"LeverOn", Normal, Latch(420, 640)},
        {"LeverOff", Normal, Latch(560, 330)},
        {"TimerTick", Soft, Wood(1250, 0.04)},
        {"BlockAppear", Soft, Pop(300) + Pop(450).After(0.06)},
        {"BlockVanish", Soft, Tone(Sine, {560, 330, 200}, 0.16).Decay(3) + Whoosh({1500, 600}, 0.16) * 0.3},
        {"PlatformMove", Soft,
         Tone(Saw, {70, 105, 110, 108, 80}, 0.6).LowPass(650, 2).Tremolo(19, 0.4).Fade(0.06, 0.15)},
    };
}

}  // namespace sounds
