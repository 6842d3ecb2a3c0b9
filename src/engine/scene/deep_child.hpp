#pragma once

#include "engine/scene/scene_object.hpp"

namespace engine {

/// A direct child of that name or path, or else the first match in the children's subtrees. Null when there is none.
inline SceneObject* FindDeepChild(const SceneObject& parent, std::string_view name) {
    if (SceneObject* direct = parent.FindChild(name)) return direct;
    for (const SceneObject* child : parent.Children()) {
        if (SceneObject* deeper = FindDeepChild(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace engine
