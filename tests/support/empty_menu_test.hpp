#pragma once

#include "support/game_test.hpp"

namespace test {

/// The game with all its services started and nothing in the menu scene, for trying components on their own.
class EmptyMenuTest : public GameTest {
protected:
    /// Starts the app, closing it first if it is running.
    void StartEmpty() {
        Launch();
        Provide("Scenes/MainMenu", "children: []");
        WaitForScene("MainMenu");
    }
};

}  // namespace test
