#include "support/engine_test.hpp"

#include "desktop/headless/headless_platform.hpp"
#include "engine/install.hpp"
#include "engine/scene/resources.hpp"

namespace test {

EngineTest::EngineTest() {
    Restart();
}

void EngineTest::Restart() {
    runtime.reset();
    platform = desktop::MakeHeadlessPlatform(options, 1);
    platform.sound = std::make_unique<SoundRecorder>();
    engine::InstallEngine(runtime.emplace(platform));
}

void EngineTest::Provide(const std::string& path, std::string yaml) {
    runtime->Assets().Provide(path + ".yaml", std::move(yaml));
}

engine::SceneObject& EngineTest::Spawn(std::string yaml, const engine::Placement& placement) {
    const std::string path = fmt::format("Spawned{}", ++spawned);
    Provide(path, std::move(yaml));
    return engine::Instantiate(path, placement);
}

engine::SceneObject& EngineTest::Named(std::string_view name) {
    if (engine::SceneObject* object = engine::FindObjectNamed(name)) return *object;
    throw std::runtime_error(fmt::format("No active object is named {}", name));
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime->RunFrame(FRAME);
}

void EngineTest::RunFor(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limit) {
    for (double elapsed = 0; !condition(); elapsed += FRAME) {
        if (elapsed >= limit) return false;
        RunFrames();
    }
    return true;
}

}  // namespace test
