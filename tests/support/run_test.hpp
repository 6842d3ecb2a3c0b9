#pragma once

#include <deque>

#include <gmock/gmock.h>

#include "desktop/options.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/search.hpp"
#include "platform/platform.hpp"
#include "support/log_capture.hpp"
#include "support/sound_recorder.hpp"
#include "support/temp_folder.hpp"

namespace test {

/// What `EngineTest` and `GameTest` share: no window, a virtual clock, the real assets and a temporary data folder.
class RunTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    RunTest();

    /// A headless platform with `options`, `seed` and a sound recorder.
    platform::Platform MakePlatform() const;

    template <class... Components>
    static void Register() {
        engine::Runtime::Current().Registry().Add<Components...>();
    }
    /// Gives the YAML resource at `path` this content.
    static void Provide(const std::string& path, std::string yaml);
    /// Instantiates a template written in place.
    engine::SceneObject& Spawn(std::string yaml, const engine::Placement& placement = {});
    /// The active object with that name, which must exist.
    static engine::SceneObject& Named(std::string_view name);

    /// The back end behind a service of this run: `Service<desktop::HapticsRecorder>(&platform::Platform::haptics)`.
    template <class BackEnd, class Interface>
    static BackEnd& Service(std::unique_ptr<Interface> platform::Platform::*service) {
        return dynamic_cast<BackEnd&>(*(engine::CurrentPlatform().*service));
    }
    /// What this run has played.
    static const SoundRecorder& Speakers() { return Service<SoundRecorder>(&platform::Platform::sound); }

    /// Counts the raises of an `Event` or a `Subject` from now on: `const int& hits = CountOf(OnBallRicochet)`.
    template <class Hub>
    const int& CountOf(Hub& event) {
        int& count = counts.emplace_back();
        const auto add = [&count](auto&&...) { ++count; };
        if constexpr (requires { event.Register(&Listener(), add); }) {
            event.Register(&Listener(), add);
        } else {
            event.Subscribe(&Listener(), add);
        }
        return count;
    }
    /// An owner for a test's own handlers, which outlives scene loads.
    engine::Component& Listener();

    static void RunFrames(int count = 1);
    static void RunFor(double seconds);
    /// Runs until `condition` holds; false if it still does not after `limit` seconds.
    static bool RunUntil(const std::function<bool()>& condition, double limit = 10);
    /// Waits until no download is under way, those that the answers start included. Each round of answers takes one
    /// frame, however slow the machine is.
    static void RunUntilNetworkIsIdle();

    LogCapture log;
    TempFolder dataFolder;
    /// The default settings, in English. Changes to these two count from the next start.
    desktop::Options options;
    std::uint64_t seed = 1;

private:
    int spawned = 0;
    std::deque<int> counts;
    engine::Ref<engine::Component> listener;
};

}  // namespace test
