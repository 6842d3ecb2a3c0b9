#pragma once

#include "game/play/ball.hpp"
#include "game/play/grenade.hpp"
#include "support/engine_test.hpp"

namespace test {

/// An empty level with the game room's camera and effect pool, and real physics. `Place` what is to be tested in it,
/// then `Kick` or `Throw` at it. Anything logged as an error fails the test.
class ArenaTest : public EngineTest {
protected:
    ArenaTest();

    /// Adds one line of a level: `Place("{from: Prefabs/Props/Wall, at: [3, 0], size: [1, 8]}")`.
    engine::SceneObject& Place(std::string line) { return Spawn(std::move(line)); }
    /// A floor whose top is at that height.
    engine::SceneObject& PlaceFloor(float top = 0);

    /// Launches a real ball. No frame has passed when it returns.
    static engine::Ref<game::BallBehaviour> Kick(engine::Vec2 from, engine::Vec2 towards);
    /// Throws a real grenade; it explodes after three seconds.
    static engine::Ref<game::GrenadeBehaviour> Throw(engine::Vec2 from, engine::Vec2 velocity = {});
};

}  // namespace test
