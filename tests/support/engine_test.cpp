/*
 * Rebuilds the engine, destroying the old runtime before the platform it was built on.
 */
#include "support/engine_test.hpp"

#include "engine/install.hpp"

namespace test {

void EngineTest::Restart() {
    runtime.reset();
    platform = MakePlatform();
    engine::InstallEngine(runtime.emplace(platform));
}

}  // namespace test
