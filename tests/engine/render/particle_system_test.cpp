/*
 * Spawns particle systems from template text, runs game time forward and counts the particles
 * alive. The effects range from lone emitters to a parent with a child, since play, stop, clear
 * and removal act on the whole tree.
 */
#include "engine/render/particle_system.hpp"

#include "support/engine_test.hpp"

namespace engine {
namespace {

using Particles = test::EngineTest;

TEST_F(Particles, EmitWhatTheirTemplateSays) {
    // A lifetime of 9 outlasts the 2.5 s run, so the count is all that was emitted. The looped
    // burst fires at 0, 1 and 2 s for 15; unlooped, the burst at 2 s never comes, which leaves 5 +
    // 3 = 8.
    const std::pair<const char*, int> cases[] = {
        {"bursts: [{count: 5}, {time: 0.5, count: 3}, {time: 2, count: 99}]", 8},
        {"bursts: [{count: 5}], loop: true", 15},
        {"rate: 10, duration: 1.05", 10},
        {"rate: 10, loop: true, maxParticles: 7", 7},
        {"rate: 10, loop: true, emission: false", 0},
        {"rate: 10, playOnEnable: false", 0},
    };
    for (const auto& [fields, count] : cases) {
        auto& system = Spawn(fmt::format("ParticleSystem: {{startLifetime: 9, {}}}", fields)).Get<ParticleSystem>();
        RunFor(2.5);
        EXPECT_EQ(system.ParticleCount(), count) << fields;
    }
}

TEST_F(Particles, PlayStopAndClearReachChildrenAndLeaveTheGamesNumbersAlone) {
    // This copy and the game's generator yield the same next value only if the particles drew
    // nothing from the latter.
    Random untouched = GameRandom();
    Provide("Spray", "ParticleSystem: {rate: 60, loop: true, playOnEnable: false, startSpeed: [1, 2]}");
    auto& parent = Spawn("{from: Spray, children: [{from: Spray, name: Child}]}").Get<ParticleSystem>();
    const auto& child = Named("Child").Get<ParticleSystem>();

    parent.Play();
    RunFor(0.5);
    parent.Stop();
    const int count = child.ParticleCount();
    RunFor(0.2);
    EXPECT_NEAR(count, 30, 1);
    EXPECT_EQ(child.ParticleCount(), count);
    parent.Clear();
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(GameRandom().Value(), untouched.Value());
}

TEST_F(Particles, AnEffectGoesWithItsLastParticle) {
    const Ref<SceneObject> effect = Spawn(R"(
      ParticleSystem: {duration: 0.1, destroyWhenDone: true}
      children: [{ParticleSystem: {duration: 0.1, bursts: [{count: 1}], startLifetime: 1}}])");
    RunFor(0.9);
    EXPECT_TRUE(effect);
    RunFor(0.2);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace engine
