/*
 * Provides what the tests need to run an engine without a window: a platform, resources written in
 * place, lookup by name, and ways to let time pass. Everything acts on the current runtime,
 * whichever fixture created it. Frames advance virtual time by a fixed 1/60 s, while waiting for
 * the network takes real time.
 */
#include "support/run_test.hpp"

#include <thread>

#include "app/settings.hpp"
#include "desktop/headless/headless_platform.hpp"
#include "engine/scene/resources.hpp"
#include "platform/http.hpp"

namespace test {

RunTest::RunTest() : options(app::DefaultOptions()) {
    options.dataFolder = dataFolder.Path();
    options.device.language = platform::SystemLanguage::English;
}

platform::Platform RunTest::MakePlatform() const {
    platform::Platform platform = desktop::MakeHeadlessPlatform(options, seed);
    // Replaces the platform's own sound, so that Speakers can show what was played.
    platform.sound = std::make_unique<SoundRecorder>();
    return platform;
}

void RunTest::Provide(const std::string& path, std::string yaml) {
    engine::Resources::Current().Provide(path + ".yaml", std::move(yaml));
}

engine::SceneObject& RunTest::Spawn(std::string yaml, const engine::Placement& placement) {
    // A new path each time keeps one template from replacing another.
    const std::string path = fmt::format("Spawned{}", ++spawned);
    Provide(path, std::move(yaml));
    return engine::Instantiate(path, placement);
}

engine::SceneObject& RunTest::Named(std::string_view name) {
    if (engine::SceneObject* object = engine::FindObjectNamed(name)) return *object;
    throw std::runtime_error(fmt::format("No active object is named {}", name));
}

engine::Component& RunTest::Listener() {
    // Created at first use and kept across scene loads, so that handlers registered with it stay.
    if (!listener) {
        engine::SceneObject& holder = engine::CreateObject("TestListener");
        holder.KeepAcrossScenes();
        listener = holder.Add<engine::Component>();
    }
    return *listener;
}

void RunTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::Runtime::Current().RunFrame(FRAME);
}

void RunTest::RunFor(double seconds) {
    // Rounded, because a quotient such as 0.2 / FRAME may fall just short of 12 and would be cut
    // to 11.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

bool RunTest::RunUntil(const std::function<bool()>& condition, double limit) {
    // Tested before the first frame, so a condition that already holds costs no time.
    for (double elapsed = 0; !condition(); elapsed += FRAME) {
        if (elapsed >= limit) return false;
        RunFrames();
    }
    return true;
}

void RunTest::RunUntilNetworkIsIdle() {
    using namespace std::chrono_literals;
    platform::Http& http = *engine::CurrentPlatform().http;
    // One limit in real time for all rounds together.
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    do {
        // No frame runs while waiting, so a slow answer does not move the virtual clock.
        for (; http.IsBusy(); http.Poll()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The network stays busy");
            std::this_thread::sleep_for(1ms);
        }
        // Lets the game act on the answers, which may start further downloads; then the loop goes
        // round again. One frame runs even if the network was idle from the start.
        RunFrames();
    } while (http.IsBusy());
}

}  // namespace test
