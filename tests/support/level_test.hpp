#pragma once

#include "game/play/level_data.hpp"
#include "support/game_test.hpp"

namespace test {

/// The whole game, playing levels that the test writes in place.
class LevelTest : public GameTest {
protected:
    /// Starts the app with three levels in `mode`, all alike, and opens the first. Each has the ground at y = -11 and
    /// these `lines`; `entry` is its part of the catalogue.
    void Play(const std::vector<std::string>& lines, std::string_view entry = "goldBullets=1",
              game::GameMode mode = game::GameMode::Standard);

    std::string Outcome() { return Do("state")["outcome"].Or(""); }
    /// A number of the driver's state, such as "ballsLeft".
    int StateOf(std::string_view key) { return Do("state")[key].Or(-1); }
    static int StarsOf(int absoluteLevelId, game::GameMode mode = game::GameMode::Standard);
};

}  // namespace test
