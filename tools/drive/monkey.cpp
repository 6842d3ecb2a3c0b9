/*
 * Plays at random until a span of game time is used up or the game quits, alternating a move with
 * a rest. Every choice comes from one seeded generator, so adding or reordering a draw changes all
 * that follows for the same seed.
 */
#include "drive/driver.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/time.hpp"

namespace drive {
namespace {

enum class Move { PressButton, TapAnywhere, Drag, Shoot, Back };

// Mostly buttons and shots, or it would never get far into the game.
constexpr std::array MOVES{Move::PressButton, Move::PressButton, Move::PressButton, Move::PressButton, Move::Shoot,
                           Move::Shoot,       Move::Shoot,       Move::TapAnywhere, Move::Drag,        Move::Back};
constexpr int LONGEST_AIM_FRAMES = 20;
constexpr float LONGEST_REST = 0.8F;

void MakeMove(Driver& driver, engine::Random& random) {
    // Braces fix the order of the two draws, x before y.
    const auto anywhere = [&] { return driver.ScreenSize() * Vec2{random.Value(), random.Value()}; };
    // Drawn before the move is picked, even for a move that needs no point.
    const Vec2 pixel = anywhere();
    switch (random.Pick(MOVES)) {
        case Move::PressButton: {
            const std::vector<PressableButton> buttons = driver.Buttons();
            driver.Tap(buttons.empty() ? pixel : random.Pick(buttons).pixel);
            break;
        }
        case Move::TapAnywhere: driver.Tap(pixel); break;
        case Move::Drag: driver.Drag(pixel, anywhere()); break;
        case Move::Shoot:
            driver.Press(pixel);
            driver.RunFrames(random.Range(1, LONGEST_AIM_FRAMES));
            driver.Release(pixel);
            break;
        case Move::Back: driver.Back(); break;
    }
}

}  // namespace

void Driver::Monkey(std::uint64_t seed, double seconds) {
    engine::Random random(seed);
    const auto now = [] { return static_cast<double>(engine::Time::Frame()) * FRAME; };
    const double end = now() + seconds;
    while (now() < end && !app.IsQuitting()) {
        MakeMove(*this, random);
        // The rest is cut to the time left. A move may overrun the end, and the negative wait then
        // runs no frames.
        Wait(std::min<double>(random.Range(0.0F, LONGEST_REST), end - now()));
    }
}

}  // namespace drive
