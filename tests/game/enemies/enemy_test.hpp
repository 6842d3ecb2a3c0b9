/*
 * Turns the game's ragdoll, death and cause signals into lists that a test can compare, and gives
 * short ways to place enemies, drop crates and shoot. `events` mixes the three signals to keep
 * their order, while `causes` and `ragdolls` hold the values. The lists grow until a test clears
 * them.
 */
#pragma once

#include "game/enemies/enemy_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/meta/achievements_manager.hpp"
#include "support/arena_test.hpp"

namespace test {

/// An arena with a floor at height 0 that notes every death.
class EnemyTest : public ArenaTest {
protected:
    EnemyTest() {
        using game::GameActions;
        game::AchievementsManager::instance()->Initialize();
        PlaceFloor();
        GameActions::OnRagdollCreated.Subscribe(&Listener(), [this](game::Ragdoll2D& ragdoll) {
            events.emplace_back("ragdoll");
            ragdolls.emplace_back(ragdoll);
        });
        GameActions::OnSpecificEnemyDie.Subscribe(&Listener(), [this](auto&) { events.emplace_back("died"); });
        GameActions::OnEnemyDeath.Register(&Listener(), [this](game::DeathCause cause) {
            events.emplace_back(engine::EnumName(cause));
            causes.push_back(cause);
        });
    }

    /// `PlaceEnemy("Runner", "runDistance: 3")`.
    engine::Ref<engine::SceneObject> PlaceEnemy(std::string_view kind, std::string_view keys = "") {
        return Place(fmt::format("{{from: Prefabs/Enemies/{}, {}}}", kind, keys));
    }

    void DropCrate(engine::Vec2 from) {
        Place(
            fmt::format("{{at: [{}, {}], RigidBody: {{mass: 5}}, BoxCollider: {{size: [0.4, 0.4]}}}}", from.x, from.y));
    }

    /// Kicks a level ball at x = 0 from the side that `fromX` is on, and waits until it is past.
    static engine::Ref<game::BallBehaviour> Shoot(float fromX = -5, float height = 1) {
        // At the 35 units a second seen in the tests, 0.25 seconds carry the ball about 8.75
        // units: from -5 to 3.75, from -3 to 5.75. The result is empty if something destroyed the
        // ball on the way.
        const auto ball = Kick({fromX, height}, {0, height});
        RunFor(0.25);
        return ball;
    }

    static engine::Vec2 VelocityOf(const engine::Ref<game::BallBehaviour>& ball) {
        // Needs a ball that still exists, so it can't be used for one that was eaten or burst.
        return ball->Object().Get<engine::RigidBody>().Velocity();
    }

    std::vector<std::string> events;
    std::vector<game::DeathCause> causes;
    // An entry turns empty once its body is destroyed or revived, but keeps its place in the list.
    std::vector<engine::Ref<game::Ragdoll2D>> ragdolls;
};

}  // namespace test
