/*
 * Builds the list of sounds heard during a match: whistles, kicks, bounces, deaths, boss effects
 * and the crowd. Helpers hold what a family of sounds has in common, and the table supplies the
 * pitches, vowels and lengths that tell its members apart. Everything is synthesised while the
 * list is being built; levels are applied later, when the caller masters each entry.
 */
#include "effects.hpp"
#include "notation.hpp"

namespace sounds {
namespace {

using enum Level;
using enum Wave;

/// Leather on something hard, and the ping of the air inside.
Signal Bounce(double pitch) {
    // The upper parts are multiples of `pitch`, so one argument transposes the whole bounce: 196
    // Hz brings a click at 1372 Hz and a ping near 706 Hz. The four ricochets climb this way from
    // 196 to 294 Hz.
    return Thump(pitch, 0.13) + Click(pitch * 7) * 0.5 + Metal(pitch * 3.6, 0.11) * 0.22;
}

// The knock is the same for every yelp; only the voice follows the arguments. It enters 0.04 s
// late so that the hit is heard first. Going from AH to OO moves the two resonances from 800 and
// 1250 Hz down to 340 and 760 Hz.
Signal Yelp(const Curve& pitch, Vowel from, Vowel to, double seconds) {
    return Thump(150, 0.1) * 0.7 + Wood(620, 0.07) * 0.6 + Voice(pitch, from, to, seconds).After(0.04);
}

// A heavier relative of Yelp, with a lower and longer thump. The tremolo belongs to the voice
// alone, since it is applied before the parts are added; the impact stays steady.
Signal Groan(const Curve& pitch, Vowel from, Vowel to, double seconds) {
    return Thump(90, 0.22) * 0.8 + Wood(300, 0.1) * 0.6 + Voice(pitch, from, to, seconds).Tremolo(32, 0.35).After(0.05);
}

Signal StadiumHorn() {
    // Four words share the first bar of 0.55 s, giving two chords of about 0.14 s with equal
    // rests, and the last chord fills the second bar. Drive and Reverb act on the finished line,
    // so the notes of a chord go through them together.
    return Melody(Brass, 0.55, "G3+C4+E4 . G3+C4+E4 . | C4+E4+G4").Drive(2).Reverb(0.9, 0.3);
}

}  // namespace

std::vector<Effect> MatchSounds() {
    // Several entries follow a Repeat with a delay equal to count times interval, which keeps the
    // rhythm even. In "FinalWhistle" the short blasts start at 0 and 0.26 s and the long one at
    // 0.52 s; the laughs of "BossLaugh" start at 0, 0.18, 0.36 and 0.54 s. Change such numbers
    // together.
    return {
        {"LevelStart", Soft, (RefereeWhistle(0.11) + RefereeWhistle(0.4).After(0.17)).Reverb(0.6, 0.2)},
        {"LevelIntro", Soft, Whoosh({300, 700, 1800, 900}, 0.5) + Melody(Marimba, 0.3, "G4 C5 G5").After(0.15) * 0.5},
        {"FinalWhistle", Soft,
         (RefereeWhistle(0.16).Repeat(2, 0.26) + RefereeWhistle(0.6).After(0.52)).Reverb(0.6, 0.2)},

        {"AimStart", Soft, Tone(Triangle, {260, 330, 520}, 0.16).Tremolo(45, 0.5).Fade(0.02, 0.07)},
        {"Kick", Loud, Thump(125, 0.18) + Click(1300) + Metal(480, 0.09) * 0.25 + Whoosh({1900, 700}, 0.22) * 0.3},
        {"Ricochet1", Normal, Bounce(196)},
        {"Ricochet2", Normal, Bounce(220)},
        {"Ricochet3", Normal, Bounce(247)},
        {"Ricochet4", Normal, Bounce(294)},
        {"BallPop", Soft, Pop(330) + Noise(0.18).LowPass({3000, 500}).Decay()},

        {"GrenadeThrow", Normal, Metal(2300, 0.1) * 0.3 + Whoosh({450, 1400, 700}, 0.3).After(0.02)},
        {"GrenadeBounce", Normal, Metal(540, 0.14) + Thump(190, 0.07) * 0.7},
        {"GrenadeTick", Soft, Tone(Triangle, 1320, 0.07).Decay(2)},
        {"GrenadeExplosion", Loud, Blast(85, 0.9).Reverb(0.7, 0.2)},

        {"Death1", Normal, Yelp({330, 400, 300, 220}, AH, OO, 0.32)},
        {"Death2", Normal, Yelp({300, 270, 190}, OH, OO, 0.2)},
        {"Death3", Normal, Yelp({360, 500, 470, 380}, AH, EE, 0.3)},
        {"Death4", Normal, Yelp(Curve{290, 420, 340, 240}.Wobble(13, 0.06), OO, AH, 0.42)},
        {"Death5", Normal, Yelp({390, 350, 230}, EH, UH, 0.24)},
        {"BigDeath1", Normal, Groan({135, 155, 120, 85}, OH, OO, 0.5)},
        {"BigDeath2", Normal, Groan({150, 125, 105, 75}, UH, OH, 0.4)},
        {"BigDeath3", Normal, Groan(Curve{115, 165, 130, 80}.Wobble(8, 0.05), AH, OO, 0.6)},
        {"RefereeDeath", Normal,
         Yelp({380, 520, 300}, OH, EE, 0.25) +
             Tone(Sine, Curve{2300, 1900, 1200, 600}.Wobble(30, 0.04), 0.6).Fade(0.02, 0.3).After(0.15) * 0.35},
        {"BodyFall", Soft, (Thump(105, 0.14) + Noise(0.1).LowPass(700).Decay() * 2).Repeat(2, 0.12, 0.45)},
        {"ArmorBreak", Normal, Metal(410, 0.4) + Thump(130, 0.12) + Scatter(7, 0.45, 600, 1500, Metal, 0.14) * 0.5},
        {"KeeperCatch", Normal, Clap() * 0.7 + Thump(135, 0.13) + Voice({230, 290}, EH, AH, 0.14).After(0.1) * 0.6},
        {"HealthPackThrow", Soft, Whoosh({600, 1600}, 0.2) + Pop(560) * 0.5},
        {"Revive", Normal, (Melody(Flute, 0.4, "C5 E5 G5 C6 -") + Sparkle(0.4).After(0.2)).Reverb(0.6, 0.25)},

        {"BossLaugh", Normal,
         (Voice({175, 150}, AH, AH, 0.13).Repeat(3, 0.18) + Voice({165, 100}, AH, OH, 0.35).After(0.54))
             .Reverb(0.6, 0.2)},
        {"BossDeflect", Normal, Bounce(165) + Boing(330, 0.25) * 0.6},
        {"BossTeleport", Normal,
         Fm(Curve{300, 700, 1900}.Wobble(24, 0.15), 1.5, 1, 0.4).Fade(0.03, 0.2).Reverb(0.5, 0.3)},
        {"BossDefeat", Loud,
         Groan(Curve{170, 200, 140, 100, 65}.Wobble(7, 0.06), AH, OO, 0.9) + Metal(330, 0.7) * 0.6 +
             Sparkle(0.7).After(0.4)},
        {"BarrierUp", Normal, Fm({110, 260, 330}, 2, {0.5, 2}, 0.4).Tremolo(22, 0.4).Fade(0.05, 0.15)},
        {"BarrierDown", Normal, Fm({330, 180, 70}, 2, {2, 0.5}, 0.5).Tremolo({24, 8}, 0.6).Fade(0.01, 0.25)},

        {"GoalNet", Normal,
         Thump(130, 0.12) * 0.6 + Noise(0.4).BandPass({3200, 1300}, 1).Tremolo(26, 0.5).Decay(4) * 2},
        {"GoalCheer", Loud, Crowd({230, 300, 310, 290, 240}, EH, AH, 2) + Applause(1.8).After(0.3) * 0.6},
        {"GoalHorn", Normal, StadiumHorn()},
        {"CrowdGroan", Normal, Crowd({250, 240, 190, 150}, AH, OO, 1.3)},
    };
}

}  // namespace sounds
