#pragma once

#include "engine/scene/registry.hpp"

namespace game {

/// Registers the props that redirect or stop balls, the beams and fields, and the timers.
void RegisterBeamsAndSurfaces(engine::ComponentRegistry& registry);

}  // namespace game
