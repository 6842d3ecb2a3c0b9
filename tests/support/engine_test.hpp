#pragma once

#include <optional>

#include "support/run_test.hpp"

namespace test {

/// A running engine with an empty scene.
class EngineTest : public RunTest {
protected:
    EngineTest() { Restart(); }

    /// Ends the run and begins another on the same data folder. Components and provided files must be added anew.
    void Restart();

    platform::Platform platform;
    std::optional<engine::Runtime> runtime;
};

}  // namespace test
