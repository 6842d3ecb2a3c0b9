#include <numbers>

#include <gmock/gmock.h>

#include "levels/judge.hpp"

namespace test {
namespace {

using namespace levels;
using engine::Vec2;

float DegreesOf(Vec2 v) {
    return std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>;
}

// A throw aims above the finger; turning the finger's point about the hand would turn the throw by less.
TEST(LevelTools, TurnTheDirectionThatTheShotLeavesIn) {
    const Vec2 hand(-5, -9);
    const struct {
        Vec2 aimOffset;
        Vec2 target;
    } cases[] = {{{0, 0}, {-1, -8}}, {{0, 2}, {-1, -10.5F}}, {{0, 2}, {-8, -12}}, {{0, 2}, {3, -11}}};
    for (const auto& [aimOffset, target] : cases) {
        const levels::Setup setup{.shootingPoint = hand, .aimOffset = aimOffset, .longestAim = 11};
        for (const float degrees : {0.5F, -0.5F, 0.02F}) {
            const Vec2 before = target + aimOffset - hand;
            const Vec2 after = Turned({.wait = 1, .target = target}, degrees, setup).target + aimOffset - hand;
            EXPECT_NEAR(DegreesOf(after) - DegreesOf(before), degrees, 1e-3F) << target.x << ", " << target.y;
            // The strength of a throw depends on the length.
            EXPECT_NEAR(glm::length(after), glm::length(before), 1e-4F);
        }
    }
}

TEST(LevelTools, EachSlipMovesOneShotOnly) {
    const levels::Setup setup{.shootingPoint = {-5, -9}, .aimOffset = {0, 2}, .longestAim = 11};
    const Plan plan{{0, {1, 1}}, {2, {-3, 4}}};
    for (const Slip& slip : HumanSlips(plan.size())) {
        const Plan slipped = Slipped(plan, slip, setup);
        for (std::size_t i = 0; i < plan.size(); ++i) {
            const bool same = slipped[i].wait == plan[i].wait && slipped[i].target == plan[i].target;
            EXPECT_EQ(same, i != slip.shot) << slip.shot << " " << slip.degrees << " " << slip.seconds;
        }
    }
}

// Whatever one try leaves behind in its process must not reach the next.
TEST(LevelTools, EveryJobRunsInAFreshProcess) {
    static int jobsHere = 0;
    const Workers workers(
        2, [](std::size_t) { ++jobsHere; }, [] {});
    const std::vector<int> seen = workers.Map("fresh", 12, [](std::size_t) { return jobsHere; });
    EXPECT_THAT(seen, testing::Each(1));
    EXPECT_EQ(jobsHere, 0);
}

}  // namespace
}  // namespace test
