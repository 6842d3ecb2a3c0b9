#pragma once

#include <filesystem>

#include "desktop/headless/headless_platform.hpp"
#include "engine/install.hpp"
#include "engine/scene/runtime.hpp"

namespace bench {

/// A running engine with an empty scene and no window. It saves nothing.
struct BenchEngine {
    BenchEngine() { engine::InstallEngine(runtime); }

    platform::Platform platform = desktop::MakeHeadlessPlatform({std::filesystem::temp_directory_path()}, 1);
    engine::Runtime runtime{platform};
};

}  // namespace bench
