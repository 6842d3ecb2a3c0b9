#pragma once

#include "engine/core/per_run.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/search.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/wired_event.hpp"

// Game code is written in the engine's vocabulary, so it may use it without the prefix.
namespace game {
using namespace engine;
}
