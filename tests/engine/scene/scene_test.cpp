/*
 * Drives the scene runtime frame by frame and checks the order of component hooks, the deferral of
 * destruction and the lifetime of handlers. Probe components append a line to a shared call log at
 * each hook, and a test can plant an action to run inside one. Most expectations compare that log,
 * so tests empty it with TakeCalls once setup is done. Loads and destruction asked for within a
 * frame take effect later, which is why frames are run before results are read.
 */
#include "engine/scene/input.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

PerRun<std::vector<std::string>> calls;

std::vector<std::string> TakeCalls() {
    // Reading also empties the log, so the next expectation sees only what happened since.
    return std::exchange(*calls, {});
}

/// Notes every hook as "<object> <hook>", and does what a test asks of it there.
struct Probe : Component {
    void Note(const std::string& hook) {
        calls->push_back(Object().Name() + " " + hook);
        // Extracting takes the action out of the map before it runs, so it fires once and may
        // plant another for the same hook. The local node owns the function, which therefore stays
        // alive even if the call ends the probe.
        if (const auto action = on.extract(hook)) action.mapped()();
    }
    void Hear() { Note("heard"); }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnPause(bool paused) override { Note(paused ? "paused" : "resumed"); }

    std::map<std::string, std::function<void()>> on;
};

struct SpecialProbe final : Probe {};

struct SceneTest : test::EngineTest {
    SceneTest() {
        Register<Probe, SpecialProbe>();
        Provide("Scenes/Next", "children: [{name: Arrival, Probe: {}}]");
    }
    Probe& NewProbe(const std::string& name = "A") { return Spawn("{Probe: {}, name: " + name + "}").Get<Probe>(); }
};

TEST_F(SceneTest, HooksRunInOrder) {
    // C starts inactive and gets no hook, not even "created", until it is activated below.
    SceneObject& root =
        Spawn("{name: A, Probe: {}, children: [{name: B, Probe: {}}, {name: C, Probe: {}, active: false}]}");
    EXPECT_THAT(TakeCalls(), ElementsAre("A created", "A enabled", "B created", "B enabled"));

    // One frame of 0.02 s holds exactly one physics step, so "step" appears once for each object.
    runtime->RunFrame(0.02);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("A first", "B first", "A step", "B step", "A frame", "B frame", "A late", "B late"));

    root.FindChild("B")->SetActive(false);
    root.FindChild("C")->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("B disabled", "C created", "C enabled"));

    root.Destroy();
    // A frame of 0.001 s is too short for a physics step, so no "step" is logged. A still gets its
    // frame and late hooks because Destroy acts at the end of the frame, and B, already disabled,
    // logs only "destroyed".
    runtime->RunFrame(0.001);
    EXPECT_THAT(TakeCalls(), ElementsAre("C first", "A frame", "C frame", "A late", "C late", "A disabled",
                                         "A destroyed", "B destroyed", "C disabled", "C destroyed"));
}

TEST_F(SceneTest, PauseStopsGameTimeButNotRealTime) {
    NewProbe();
    TakeCalls();
    runtime->SetPaused(true);
    // Five paused seconds and one running second give 1 s of game time and 6 s of real time.
    // Physics follows game time: 1 s at 0.02 s a step makes 50 steps.
    RunFor(5);
    runtime->SetPaused(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("A paused", "A resumed"));
    RunFor(1);
    EXPECT_NEAR(Time::Now(), 1, 1e-6);
    EXPECT_NEAR(Time::RealNow(), 6, 1e-6);
    EXPECT_EQ(std::ranges::count(*calls, "A step"), 50);
}

// The action ends the routine's owner, so the second wait must never return. The line after it is
// logged only if the routine wrongly lives on.
Routine Later(std::function<void()> action) {
    co_await NextFrame();
    action();
    co_await NextFrame();
    calls->push_back("the routine outlived its owner");
}

TEST_F(SceneTest, AnObjectMayEndItselfOrItsSceneFromAnyHandler) {
    using Action = std::function<void()>;
    Event<> event;
    // Each entry plants the same action in a different kind of handler: hooks, a routine, a
    // tween's step and its completion, a delayed call and an event raised from within a hook.
    const std::function<void(Probe&, Action)> places[] = {
        [](Probe& probe, Action action) { probe.on["frame"] = action; },
        [](Probe& probe, Action action) { probe.on["step"] = action; },
        [](Probe& probe, Action action) { probe.Start(Later(action)); },
        [](Probe& probe, Action action) { probe.Tween(0, 1, {.time = 9}, action); },
        [](Probe& probe, Action action) { probe.Tween(0, 1, {.time = 0}, [] {}).OnComplete(action); },
        [](Probe& probe, Action action) { probe.CallAfter(0.05F, action); },
        [&](Probe& probe, Action action) {
            event.Subscribe(&probe, action);
            probe.on["late"] = [&] { event.Raise(); };
        },
    };
    for (const bool wholeScene : {false, true}) {
        for (const auto& place : places) {
            const Ref<Probe> probe = NewProbe();
            int runs = 0;
            place(*probe, [&] {
                wholeScene ? LoadScene("Next") : probe->Object().Destroy();
                // Ending is deferred, so the probe must still be running here. The sum is 1 only
                // if the handler ran once and its owner was intact at that moment.
                runs += probe->IsRunning();
            });
            RunFrames(10);
            // Raised once more after the owner is gone; a subscription left behind would raise the
            // count to 2.
            event.Raise();
            EXPECT_EQ(runs, 1);
            EXPECT_FALSE(probe);
        }
    }
    EXPECT_THAT(*calls, testing::Not(testing::Contains("the routine outlived its owner")));
}

TEST_F(SceneTest, NoHandlerOutlivesItsOwnerEvenWithinOneUnload) {
    Event<> event;
    Probe& listener = NewProbe("Listener");
    event.Subscribe(&listener, &Probe::Hear);
    const Callback<> answer(&listener, &Probe::Hear);
    // Ball's hook fires in the middle of the unload, when Listener is going too. Neither the event
    // nor the direct callback may reach it, whichever of the two objects is destroyed first.
    NewProbe("Ball").on["destroyed"] = [&] {
        EXPECT_TRUE(IsSceneUnloading());
        event.Raise();
        answer();
    };
    LoadScene("Next");
    RunFrames();
    EXPECT_THAT(*calls, testing::Contains("Ball destroyed"));
    EXPECT_THAT(*calls, testing::Not(testing::Contains("Listener heard")));
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(SceneTest, ARaiseKeepsTheHandlersThatItBeganWith) {
    Event<> event;
    Probe& a = NewProbe("A");
    Probe& b = NewProbe("B");
    event.Subscribe(&a, &Probe::Hear);
    event.Subscribe(&b, &Probe::Hear);
    event.Subscribe(&a, &Probe::Hear);
    // This runs inside the first raise, which still delivers to the original A, B, A. Unsubscribe
    // drops one registration of A, the later one, and B is appended, so the second raise gives A,
    // B, B.
    a.on["heard"] = [&] {
        event.Unsubscribe(&a, &Probe::Hear);
        event.Subscribe(&b, &Probe::Hear);
    };
    TakeCalls();
    event.Raise();
    EXPECT_THAT(TakeCalls(), ElementsAre("A heard", "B heard", "A heard"));
    event.Raise();
    EXPECT_THAT(TakeCalls(), ElementsAre("A heard", "B heard", "B heard"));
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsAndOutlastTheSceneWhenTheRunEnds) {
    NewProbe("Kept").Object().KeepAcrossScenes();
    LoadScene("Next");
    RunFrames();
    EXPECT_EQ(SceneName(), "Next");
    EXPECT_EQ(Named("Arrival").Parent(), nullptr);

    std::vector<std::string> ended;
    for (Probe* probe : FindAllInScene<Probe>()) {
        // Names go to a local list because the shared log starts empty again with the new run. The
        // order shows that objects of the scene end before those kept across scenes.
        probe->on["destroyed"] = [&, probe] { ended.push_back(probe->Object().Name()); };
    }
    Restart();
    EXPECT_THAT(ended, ElementsAre("Arrival", "Kept"));
    EXPECT_THAT(*calls, IsEmpty());
}

TEST_F(SceneTest, FailuresAreLoggedAndTheGameGoesOn) {
    // Using an empty reference fails inside A's frame hook. The error is logged under A's name,
    // and B's hook in the same frame must still run.
    NewProbe("A").on["frame"] = [] { Ref<Probe>()->Hear(); };
    NewProbe("B");
    LoadScene("Nowhere");
    RunFrames();
    EXPECT_TRUE(log.TakeError("there is no resource 'Scenes/Nowhere'"));
    EXPECT_TRUE(log.TakeError("A: A reference to a Probe"));
    EXPECT_THAT(*calls, testing::Contains("B frame"));
}

TEST_F(SceneTest, AChildMayBeRescuedWhileItsParentIsDestroyed) {
    SceneObject& root = Spawn("{at: [3, 0], Probe: {}, children: [{name: Sparks, at: [1, 0]}]}");
    // The parent's destroyed hook runs before its children go, so a child detached here survives.
    // It keeps its place in the world: 3 + 1 = 4.
    root.Get<Probe>().on["destroyed"] = [&] { root.FindChild("Sparks")->SetParent(nullptr); };
    root.DestroyAfter(0.5F);
    RunFor(0.6);
    EXPECT_EQ(FindInScene<Probe>(), nullptr);
    EXPECT_EQ(Named("Sparks").Position(), Vec2(4, 0));
}

TEST_F(SceneTest, SearchesSeeActiveObjectsOfDerivedClassesToo) {
    EXPECT_EQ(FindInScene<Probe>(), nullptr);
    Spawn("children: [{Probe: {}, active: false}, {name: Special, SpecialProbe: {}}, {name: Plain, Probe: {}}]");
    EXPECT_THAT(FindAllInScene<Probe>(), ElementsAre(Named("Special").Find<Probe>(), Named("Plain").Find<Probe>()));
    EXPECT_EQ(CountInScene("SpecialProbe"), 1);

    // Removes the component and leaves its object. The count then falls to 1, as Plain remains and
    // the inactive probe is never counted.
    Named("Special").Get<Probe>().Remove();
    RunFrames();
    EXPECT_EQ(CountInScene("Probe"), 1);
}

TEST_F(SceneTest, PosesFollowMirroredParentsAndSurviveReparenting) {
    // Mirroring flips x and the scale doubles: (1, 1) becomes (-2, 2), and adding (10, 0) gives
    // (8, 2). The angle of 30 turns into 180 - 30 = 150, and a unit vector comes out 2 long.
    Spawn("{at: [10, 0], mirrored: true, scale: 2, children: [{name: Arm, at: [1, 1], angle: 30}]}");
    SceneObject& arm = Named("Arm");
    const auto expectPose = [&] {
        EXPECT_LT(Distance(arm.Position(), {8, 2}), 1e-4);
        EXPECT_LT(Distance(arm.WorldPose().ApplyToVector({1, 0}), Direction(150) * 2.0F), 1e-4);
    };
    expectPose();
    // The new parent has another position, angle and scale and no mirroring, so the local pose
    // must change for the world pose to stay as it was.
    arm.SetParent(&Spawn("{at: [-4, 3], angle: 70, scale: 0.5}"));
    expectPose();
}

TEST_F(SceneTest, ATapInsideOneFrameIsSeenOnTwo) {
    using Kind = platform::InputEvent::Kind;
    // Both events arrive before the first frame. The release is held back for the second,
    // otherwise the press would be lost to code that polls once a frame; the pointer also stays at
    // the press position until then.
    runtime->Inputs().Push({Kind::PointerDown, {1, 2}});
    runtime->Inputs().Push({Kind::PointerUp, {3, 4}});
    RunFrames();
    EXPECT_TRUE(Input().pressed && Input().held && !Input().released);
    EXPECT_EQ(Input().pointer, Vec2(1, 2));
    RunFrames();
    EXPECT_TRUE(!Input().pressed && !Input().held && Input().released);
}

}  // namespace
}  // namespace engine
