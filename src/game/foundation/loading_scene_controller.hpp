#pragma once

#include "game/prelude.hpp"

namespace game {

/// Brings up the game-wide services in their order and opens the menu. A step that fails is logged, and the rest go on.
class LoadingSceneController final : public Component {
    void OnFirstFrame() override { Start(StartUp()); }

    Routine StartUp();
    static void InitSingletons();
    static void SignIn();
    static void IncrementGamesRuns();
};

}  // namespace game
