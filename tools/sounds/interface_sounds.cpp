/*
 * Builds the list of menu, reward and shop sounds, with the audio of each entry already
 * synthesised when the list is returned. Small helpers shape the recurring forms, such as a bell
 * flourish or a brass fanfare, and the table mixes them with single instruments by adding, scaling
 * and delaying signals. The caller masters each entry to its level and uses its name as the file
 * name. Factors within a recipe therefore set only the balance between its parts.
 */
#include "effects.hpp"
#include "notation.hpp"

namespace sounds {
namespace {

using enum Level;
using enum Wave;

Signal Hall(const Signal& signal) {
    return signal.Reverb(0.8, 0.22);
}

// Expects one bar of five words. The bar lasts 0.3 s, so a word takes 0.06 s and the sparkle
// enters with the second note. In "G5 C6 - - -", G5 lasts 0.06 s and C6 is held for 0.24 s.
Signal Star(std::string_view notes, double sparkleSeconds) {
    return Hall(Thump(170, 0.12) * 0.6 + Melody(Bell, 0.3, notes) + Sparkle(sparkleSeconds).After(0.06));
}

// Both lines are read with the same bar length, so `chords` needs a "." bar wherever the tune
// plays alone, or its harmony would come too early.
Signal Fanfare(double barSeconds, std::string_view tune, std::string_view chords) {
    return Hall(Melody(Brass, barSeconds, tune) + Melody(Bell, barSeconds, tune) * 0.3 +
                Melody(Brass, barSeconds, chords) * 0.7);
}

Signal SadTrombone() {
    // Starts at 196 Hz, a semitone below the Ab3 that ends the melody, so the sigh carries on the
    // downward steps before it sags to 180 Hz.
    const Signal sigh = Tone(Saw, Curve{196, 196, 192, 180}.Wobble(6, 0.02), 0.8);
    // Twelve words share 0.84 s, 0.07 s each: a note sounds for 0.21 s and rests for 0.07 s. The
    // sigh is delayed by the whole bar.
    return Hall(Melody(Brass, 0.84, "Bb3 - - . A3 - - . Ab3 - - .") +
                sigh.LowPass({400, 1100, 800, 600, 300}, 1.5).Fade(0.02, 0.35).After(0.84) * 0.6);
}

Signal Coins(int count, double seconds) {
    return Scatter(count, seconds, 1900, 3100, Metal, 0.18);
}

Signal Creak() {
    return Tone(Saw, {45, 70, 60, 110}, 0.3).BandPass({700, 1100}, 6).Fade(0.04, 0.05) * 3;
}

}  // namespace

std::vector<Effect> InterfaceSounds() {
    // Many delays are tied to bar lengths and must change with them. "Win" has bars of 0.6 s, so
    // its cymbal at 1.2 s meets the C6 that opens the third bar.
    return {
        {"Splash", Normal,
         Hall(Thump(140, 0.15) + Melody(Marimba, 0.6, ". G4 C5 E5 G5 | C5+G5+C6") + Sparkle(0.6).After(0.6))},
        {"ButtonClick", Soft, Pop(620) + Wood(1100, 0.04) * 0.3},
        {"Denied", Soft, Tone(Square, {190, 160}, 0.1).LowPass(900).Fade(0.005, 0.03).Repeat(2, 0.13)},
        {"PanelOpen", Soft, Whoosh({400, 900, 2000}, 0.22) + Pop(520).After(0.13) * 0.5},
        {"PanelClose", Soft, Whoosh({1800, 800, 350}, 0.2)},
        {"Pop", Soft, Pop(440)},

        {"Win", Loud,
         Fanfare(0.6, "G4 C5 E5 | G5 - E5 | C6 | -", ". | B3+D4+G4 | C3+E4+G4+C5 | -") + Cymbal().After(1.2) * 0.6 +
             Applause(1.4).After(0.9) * 0.5},
        {"Lose", Normal, SadTrombone()},
        {"Taser", Normal, Buzz(Curve(110).Wobble(9, 0.2), 0.9).Tremolo(18, 0.7).Fade(0.01, 0.15)},
        {"Star1", Normal, Star("G5 C6 - - -", 0.15)},
        {"Star2", Normal, Star("C6 E6 - - -", 0.25)},
        {"Star3", Normal, Star("E6 G6 C7 - -", 0.55)},
        {"ModeUnlocked", Loud,
         Fanfare(0.5, "C5 C5 C5 | F5 - G5 | A5 | -", ". | Bb3+D4+F4 | F3+C4+F4 | -") + Sparkle(0.9).After(1)},

        {"CoinCollect", Normal, Melody(Bell, 0.12, "A5 E6") + Metal(2640, 0.15) * 0.2},
        {"CoinTick", Soft, Metal(2100, 0.09)},
        {"CoinShower", Normal, Hall(Coins(22, 0.9))},
        {"Purchase", Normal,
         Hall(Wood(500, 0.06).Repeat(2, 0.06) + Melody(Bell, 0.4, "E6+A6").After(0.13) +
              Coins(8, 0.35).After(0.2) * 0.4)},

        {"AchievementUnlocked", Normal, Hall(Melody(Bell, 0.36, "E5 G5 C6 E6 | D6+G6") + Sparkle(0.5).After(0.36))},
        {"TrophyClaim", Normal,
         Hall(Whoosh({500, 2500}, 0.35) * 0.6 + Melody(Marimba, 0.35, "C5 E5 G5 A5 C6") +
              Melody(Bell, 0.5, "G5+E6").After(0.35) + Coins(7, 0.4).After(0.35) * 0.3)},
        {"TrophyPlace", Normal, Wood(260, 0.12) + Metal(880, 0.5) * 0.4},
        {"SkinUnlocked", Loud,
         Fanfare(0.45, "E5 G5 . A5 | C6 | -", "F3+A4+C5 - . . | C3+E4+G4 | -") + Sparkle(1).After(0.45)},
        {"SkinEquip", Soft, Whoosh({900, 2600}, 0.14) + Pop(700).After(0.09) + Sparkle(0.2).After(0.12)},

        {"LotteryWin", Normal, Hall(Melody(Bell, 0.5, "C6 E6 C6 E6 C6 E6 | C6+E6+G6") + Sparkle(0.7).After(0.5))},
        {"ChestDrop", Normal, (Thump(100, 0.2) + Wood(210, 0.14)).Repeat(2, 0.17, 0.35) + Coins(4, 0.2) * 0.15},
        {"ChestUnlock", Normal,
         Metal(1300, 0.06).Repeat(3, 0.055) * 0.5 + (Wood(380, 0.1) + Metal(760, 0.25)).After(0.2)},
        {"ChestOpen", Normal,
         Hall(Creak() + Wood(240, 0.12).After(0.28) + Melody(Bell, 0.4, "F5 A5 C6 F6 A6").After(0.3) * 0.7 +
              Sparkle(0.7).After(0.5))},
    };
}

}  // namespace sounds
