/*
 * Checks when routines, delayed calls and tweens run, finish and stop, by moving a simulated clock
 * in known steps. A single Actor serves as their owner and target, recording frame numbers, a
 * tweened value and a count of completions. A second is 60 frames, so the expected marks can be
 * worked out by hand.
 */
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

struct Actor : Component {
    void SetValue(float next) { value = next; }
    void Finish() { ++finishes; }

    // The mark is made before the failure, so a test sees that the wait was over when the routine
    // threw.
    Routine Inner() {
        co_await Seconds(0.5F);
        marks.push_back(Time::Frame());
        if (fails) throw std::runtime_error("tripped");
    }
    Routine Outer() {
        marks.push_back(Time::Frame());
        co_await Inner();
        co_await Until([&] { return value > 0; });
        marks.push_back(Time::Frame());
    }
    Routine ThereAndBack() {
        co_await Tween(0, 10, {.time = 1, .ease = Ease::Linear}, &Actor::SetValue);
        co_await Tween(10, 0, {.time = 1, .ease = Ease::Linear}, &Actor::SetValue);
        Finish();
    }

    std::vector<std::uint64_t> marks;
    float value = 0;
    int finishes = 0;
    bool fails = false;
};

struct TimingTest : test::EngineTest {
    Actor& actor = CreateObject("Actor").Add<Actor>();
};

TEST_F(TimingTest, ARoutineRunsAtOnceAndWaitsExactly) {
    const TaskHandle routine = actor.Start(actor.Outer());
    RunFrames(40);
    actor.value = 1;
    RunFrames(5);
    // The first mark comes from Start itself, at frame 0. Half a second is 30 frames, and the
    // value set after frame 40 is noticed at frame 41.
    EXPECT_THAT(actor.marks, ElementsAre(0, 30, 41));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TimingTest, AFailureEndsTheWholeRoutine) {
    actor.fails = true;
    // With the value already positive, Until would not hold the routine back, so a missing third
    // mark can only come from the failure in Inner.
    actor.value = 1;
    actor.Start(actor.Outer());
    RunFor(1);
    EXPECT_THAT(actor.marks, ElementsAre(0, 30));
    EXPECT_TRUE(log.TakeError("tripped"));
}

TEST_F(TimingTest, DeactivatingStopsRoutinesForGoodButNotDelayedCalls) {
    actor.Start(actor.Inner());
    actor.CallAfter(0.2F, &Actor::Finish);
    // Stops the routine for good, while the delayed call still fires at 0.2 s. The call made after
    // reactivation is cancelled, so the count ends at 1.
    actor.Object().SetActive(false);
    RunFor(0.3);
    actor.Object().SetActive(true);
    actor.CallAfter(0.2F, &Actor::Finish);
    actor.CancelDelayedCalls();
    RunFor(1);
    EXPECT_THAT(actor.marks, testing::IsEmpty());
    EXPECT_EQ(actor.finishes, 1);
}

TEST_F(TimingTest, ATweenWaitsOutItsDelayLoopsAndEndsOnItsValue) {
    actor.value = -1;
    actor
        .Tween(2, 4, {.time = 1, .delay = 0.5F, .ease = Ease::Linear, .loops = 2, .loopType = LoopType::Yoyo},
               &Actor::SetValue)
        .OnComplete(&Actor::Finish);
    RunFor(0.25);
    // The samples fall at 0.25, 0.75, 1.25, 1.75 and 2.25 s. The first is within the delay and
    // keeps -1; the tween then climbs through 2.5 and 3.5 and comes back through 3.5 and 2.5. It
    // ends at 2.5 s on its starting value of 2.
    for (const float expected : {-1.0F, 2.5F, 3.5F, 3.5F, 2.5F}) {
        EXPECT_NEAR(actor.value, expected, 1e-4);
        EXPECT_EQ(actor.finishes, 0);
        RunFor(0.5);
    }
    EXPECT_EQ(actor.value, 2);
    EXPECT_EQ(actor.finishes, 1);
}

TEST_F(TimingTest, TweensStopByIdAndMayIgnoreTheTimeScale) {
    // At scale 0 the second tween never advances. The first ignores the scale but is stopped by
    // its id, which must not count as completing.
    Time::SetScale(0);
    actor.Tween(0, 1, {.unscaled = true, .id = "doomed"}, [] {}).OnComplete(&Actor::Finish);
    actor.Tween(0, 1, {}, [] {}).OnComplete(&Actor::Finish);
    actor.Tween(0, 7, {.unscaled = true}, &Actor::SetValue);
    StopTweens("doomed");
    RunFor(2);
    EXPECT_EQ(actor.value, 7);
    EXPECT_EQ(actor.finishes, 0);
}

TEST_F(TimingTest, AwaitedTweensFollowWithoutAGapAndStopWithTheirRoutine) {
    const TaskHandle sequence = actor.Start(actor.ThereAndBack());
    RunFor(1.5);
    // The first tween ends at 1 s and the second is halfway down from 10. Even one idle frame
    // between them would shift the value by about 0.17, far beyond the tolerance.
    EXPECT_NEAR(actor.value, 5, 1e-3);
    sequence.Stop();
    RunFor(1);
    EXPECT_NEAR(actor.value, 5, 1e-3);
    EXPECT_EQ(actor.finishes, 0);
}

TEST(Ease, CurvesHaveTheirTextbookValues) {
    // At a quarter of the way, OutCubic gives 1 - 0.75³ = 0.578125 and InOutQuart 8 × 0.25⁴ =
    // 0.03125.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25F},        {Ease::InQuad, 0.0625F},   {Ease::OutCubic, 0.578125F},
        {Ease::InOutQuart, 0.03125F}, {Ease::OutQuint, 0.7627F}, {Ease::InOutSine, 0.1464F},
        {Ease::OutExpo, 0.8232F},     {Ease::OutBack, 0.8174F},  {Ease::OutBounce, 0.4727F}};
    for (const auto& [ease, expected] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25F), expected, 1e-3) << EnumName(ease);
}

}  // namespace
}  // namespace engine
