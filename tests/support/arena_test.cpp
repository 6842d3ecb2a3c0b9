/*
 * Sets up the game on a bare engine and launches real projectiles into it.
 */
#include "support/arena_test.hpp"

#include "game/install.hpp"
#include "game/meta/achievements_manager.hpp"

namespace test {

using engine::Ref;
using engine::Vec2;

ArenaTest::ArenaTest() {
    game::InstallGame(*runtime);
    game::AchievementsManager::instance()->Initialize();
    engine::Instantiate("Cameras/MainCamera");
    engine::Instantiate("Prefabs/EffectsPool");
}

engine::SceneObject& ArenaTest::PlaceFloor(float top) {
    // The box is 4 high and centred 2 below the object, so with top 0 it fills y from -4 to 0.
    // Doubled braces are literal ones for fmt.
    return Place(fmt::format("{{name: Floor, at: [0, {}], BoxCollider: {{size: [40, 4], offset: [0, -2]}}}}", top));
}

Ref<game::BallBehaviour> ArenaTest::Kick(Vec2 from, Vec2 towards) {
    auto& ball = engine::Template<game::BallBehaviour>("Prefabs/Projectiles/Ball").Instantiate({.position = from});
    // Only the direction of the target counts, not its distance.
    ball.ShootBullet(engine::Normalized(towards - from));
    return ball;
}

Ref<game::GrenadeBehaviour> ArenaTest::Throw(Vec2 from, Vec2 velocity) {
    auto& grenade =
        engine::Template<game::GrenadeBehaviour>("Prefabs/Projectiles/Grenade").Instantiate({.position = from});
    // Shoot takes an impulse, so the mass is multiplied in to make the grenade start at this
    // velocity.
    grenade.Shoot(velocity * grenade.Object().Get<engine::RigidBody>().Mass());
    return grenade;
}

}  // namespace test
