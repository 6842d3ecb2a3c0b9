#include "engine/physics/rigid_body.hpp"
#include "engine/scene/time.hpp"
#include "game/prelude.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

/// Where every body of the scene stands at each physics step since the scene was loaded, one sorted line per body.
class BodyTrail final : public Component {
public:
    using Step = std::vector<std::string>;

    const std::vector<Step>& Steps() const { return steps; }

private:
    void OnCreated() override {
        SceneChanged().Subscribe(this, [this](const std::string&, const std::string&) { steps.clear(); });
    }

    void OnPhysicsStep() override {
        Step& step = steps.emplace_back();
        for (const RigidBody* body : FindAllInScene<RigidBody>()) {
            const Vec2 at = body->Object().Position();
            step.push_back(fmt::format("{} {:a} {:a}", body->Object().Path(), at.x, at.y));
        }
        std::ranges::sort(step);
    }

    std::vector<Step> steps;
};

/// Empty if the two agree, or else the first step at which they part.
std::string FirstDifference(const std::vector<BodyTrail::Step>& expected, const std::vector<BodyTrail::Step>& actual) {
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        if (expected[i] == actual[i]) continue;
        const auto [wanted, found] = std::ranges::mismatch(expected[i], actual[i]);
        return fmt::format("at step {} ({:.2f} s), '{}' became '{}'", i, static_cast<double>(i) * Time::PHYSICS_STEP,
                           wanted == expected[i].end() ? "nothing" : *wanted,
                           found == actual[i].end() ? "nothing" : *found);
    }
    if (expected.size() != actual.size()) return fmt::format("{} steps became {}", expected.size(), actual.size());
    return {};
}

struct ReplayTest : test::GameTest {
    /// Plays a level from its load until the commands are done, and gives every body's way through it.
    std::vector<BodyTrail::Step> Trail(GameMode mode, int level, std::string_view commands) {
        Do(fmt::format("level {} {}; {}", EnumName(mode), level, commands));
        return trail->Steps();
    }

    /// What the level has come to; the money is left out, since it grows from level to level.
    std::string Outcome() {
        const Json state = Do("state");
        return fmt::format("{} with {} balls left and {} rivals", state["outcome"].Or(std::string()),
                           state["ballsLeft"].Or(-1), state["enemies"].Or(-1));
    }

    Ref<BodyTrail> trail;
};

TEST_F(ReplayTest, ALevelPlaysAlikeFreshAndAfterOthersStepByStep) {
    Start();
    SceneObject& keeper = CreateObject("Trail");
    keeper.KeepAcrossScenes();
    trail = keeper.Add<BodyTrail>();

    // Hard 23's line with the first shot 0.1 s late: the second leaves while the first one's blast shakes the view.
    constexpr std::string_view SLIPPED = "wait 1.1; shoot 3.98 -6.87; wait 0.9; shoot 2.89 -7.48; wait 3";
    const std::vector<BodyTrail::Step> fresh = Trail(GameMode::Hard, 23, SLIPPED);
    const std::string freshOutcome = Outcome();
    ASSERT_GT(fresh.size(), 250);

    // Blasts, ragdolls, shaking and balls still in flight when the next level comes.
    for (const auto& [mode, level] : {std::pair{GameMode::Grenades, 24}, std::pair{GameMode::Standard, 34},
                                      std::pair{GameMode::Puzzle, 7}, std::pair{GameMode::Hard, 23}}) {
        Trail(mode, level, StoredSolutions(mode).at(level - 1) + "; wait 0.5");
    }
    EXPECT_EQ(FirstDifference(fresh, Trail(GameMode::Hard, 23, SLIPPED)), "");
    EXPECT_EQ(Outcome(), freshOutcome);
}

}  // namespace
}  // namespace game
