#pragma once

#include <functional>

#include "desktop/options.hpp"

namespace engine {
class Runtime;
}

namespace app {

/// Runs the game in a window until that is closed or the game quits. `prepare` is called before the first frame.
void PlayInWindow(const desktop::Options& options, const std::function<void(engine::Runtime&)>& prepare = {});

}  // namespace app
