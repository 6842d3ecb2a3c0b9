/*
 * Owns the parts of a running game and moves them through each frame. Platform answers and a
 * requested scene change come first, then time and input, then as many physics steps as the
 * elapsed time holds, and at last the frame hooks and the destruction of doomed objects. Other
 * engine code reaches all of this through the one `current` runtime.
 */
#include "engine/scene/runtime.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "platform/clock.hpp"
#include "platform/http.hpp"
#include "platform/platform.hpp"
#include "platform/workers.hpp"

namespace engine {
namespace {

// After a hitch the game slows down rather than jump.
constexpr double LONGEST_FRAME = 0.1;
// Sums of frame lengths fall a hair short of whole steps.
constexpr double STEP_TOLERANCE = 1e-6;

Runtime* current = nullptr;

// Polls before taking the answers, so that whatever the polls add is delivered in the same frame.
void DeliverAnswers(platform::Platform& platform) {
    platform.http->Poll();
    if (platform.workers) platform.workers->Poll();
    for (const auto& answer : platform.answers->TakeAll()) Guarded(answer);
}

}  // namespace

Runtime::Runtime(platform::Platform& platform)
    : platform(platform),
      resources(std::make_unique<Resources>(platform.assetFolder)),
      registry(std::make_unique<ComponentRegistry>()),
      inputs(std::make_unique<InputQueue>()),
      scheduler(std::make_unique<Scheduler>()),
      scene(std::make_unique<Scene>()) {
    // When this throws, the destructor does not run, so `current` still points to the first
    // runtime.
    if (current) throw std::logic_error("The game is running already");
    current = this;
    Time::state = {};
    GameRandom() = Random(platform.clock->RandomSeed());
    CosmeticRandom() = Random(~platform.clock->RandomSeed());
}

// Objects go while the systems still exist, and the systems then go in reverse order of adding.
// `current` is cleared last because destruction still uses it, as when the scene sweeps the tasks.
Runtime::~Runtime() {
    scene->DestroyEverything();
    resources.reset();
    while (!systems.empty()) systems.pop_back();
    ResetPerRunValues();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("The game is not running");
    return *current;
}

void Runtime::RunFrame(double seconds) {
    FlushLog();
    platform.clock->OnFrame(seconds);
    if (paused) {
        pausedSeconds += seconds;
        return;
    }

    ++Time::state.frame;
    DeliverAnswers(platform);
    // Comes before `AdvanceTime`, so the new scene's clock starts at zero and already counts this
    // frame.
    Guarded([this] {
        scene->LoadRequested([this] {
            // The physics steps start over with each scene, so that a level plays alike whenever it is loaded.
            Time::state.sinceSceneLoad = Time::state.unstepped = 0;
            RunSystems(&System::OnSceneUnloaded);
        });
    });
    AdvanceTime(seconds);
    inputs->BeginFrame();
    RunSystems(&System::BeginFrame);
    scene->RunFirstFrames();

    while (Time::state.unstepped + STEP_TOLERANCE >= Time::PHYSICS_STEP) StepPhysics();

    RunSystems(&System::HandleInput);
    scene->RunFrame();
    scheduler->RunFrame();
    RunSystems(&System::Animate);
    scene->RunLateFrame();
    scene->DestroyDoomed();
    // Nothing is drawn before its first frame has put it in place.
    scene->RunFirstFrames();
    RunSystems(&System::EndFrame);
}

// Real time includes the pause just ended, while game time is capped. After a pause of 3 s, a
// frame of 0.5 s at scale 1 gives a real delta of 3.5 and a game delta of 0.1.
void Runtime::AdvanceTime(double seconds) {
    Time::State& time = Time::state;
    time.realDelta = seconds + std::exchange(pausedSeconds, 0);
    time.realNow += time.realDelta;
    time.delta = std::min(seconds, LONGEST_FRAME) * time.scale;
    time.now += time.delta;
    time.sinceSceneLoad += time.delta;
    time.unstepped += time.delta;
}

void Runtime::StepPhysics() {
    // The tolerance lets a step begin slightly early, which would leave a tiny negative rest
    // without the clamp. If a step were 0.02, 0.05 would give two steps and carry 0.01 into the
    // next frame.
    Time::state.unstepped = std::max(Time::state.unstepped - Time::PHYSICS_STEP, 0.0);
    // Done before the flag is set, so these hooks do not count as part of the step.
    scene->RunFirstFrames();
    Time::state.inPhysicsStep = true;
    scene->RunPhysicsStep();
    RunSystems(&System::StepPhysics);
    scheduler->AfterPhysicsStep();
    Time::state.inPhysicsStep = false;
}

void Runtime::RunSystems(void (System::*hook)()) {
    for (const auto& system : systems) Guarded([&] { (*system.*hook)(); });
}

void Runtime::SetPaused(bool value) {
    // Setting the same value again notifies nobody.
    if (std::exchange(paused, value) == value) return;
    for (const auto& system : systems) system->OnPause(value);
    scene->NotifyPause(value);
}

void Runtime::SetFocused(bool value) {
    if (std::exchange(focused, value) != value) scene->NotifyFocus(value);
}

platform::Platform& CurrentPlatform() {
    return Runtime::Current().Platform();
}

}  // namespace engine
