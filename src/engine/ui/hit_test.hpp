#pragma once

#include "engine/ui/pointer.hpp"

namespace engine {

/// The topmost object at that pixel that takes or blocks the pointer; null over the bare world.
SceneObject* HitTest(Vec2 pixel);

/// The nearest object, from `hit` upwards, that has a running `PointerHandler`; may be null, as may `hit`.
SceneObject* HandlerObjectFor(SceneObject* hit);

/// Null unless `component` is running and is one.
PointerHandler* AsHandler(Component& component);

}  // namespace engine
