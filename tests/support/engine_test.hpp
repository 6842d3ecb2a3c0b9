#pragma once

#include <optional>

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

/// A running engine with an empty scene: no window, a virtual clock, the real assets and a temporary data folder.
class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    EngineTest();

    /// Ends the run and begins another on the same data folder. Components and provided files must be added anew.
    void Restart();

    template <class... Components>
    void Register() {
        runtime->Registry().Add<Components...>();
    }
    /// Gives the YAML resource at `path` this content.
    void Provide(const std::string& path, std::string yaml);
    /// Instantiates a template written in place.
    engine::SceneObject& Spawn(std::string yaml, const engine::Placement& placement = {});
    /// The active object with that name, which must exist.
    static engine::SceneObject& Named(std::string_view name);

    /// What this run has played.
    const SoundRecorder& Speakers() const { return dynamic_cast<SoundRecorder&>(*platform.sound); }

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// Runs until `condition` holds; false if it still does not after `limit` seconds.
    bool RunUntil(const std::function<bool()>& condition, double limit = 10);

    LogCapture log;
    TempFolder dataFolder;
    /// Changes count from the next `Restart`.
    desktop::Options options{.dataFolder = dataFolder.Path(), .settings = {.save = {"player01", "levels01"}}};
    platform::Platform platform;
    std::optional<engine::Runtime> runtime;

private:
    int spawned = 0;
};

}  // namespace test
