#pragma once

#include "engine/scene/registry.hpp"

namespace game {

/// Registers the props that move, hang, break or explode, and the switches.
void RegisterMechanisms(engine::ComponentRegistry& registry);

}  // namespace game
