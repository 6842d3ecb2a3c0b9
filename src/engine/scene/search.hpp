#pragma once

#include <typeindex>
#include <vector>

#include "engine/scene/component.hpp"

// Searches see the active objects of the scene and those kept across scenes, oldest first.
namespace engine {
namespace detail {

/// Every component of a class, active or not. The list is made on first use and kept up to date from then on.
const std::vector<Component*>& ComponentsOfClass(std::type_index type, bool (*includes)(const Component&));
bool IsFindable(const Component& component);

template <class T>
const std::vector<Component*>& ComponentsOfClass() {
    return ComponentsOfClass(typeid(T), &IsA<T>);
}

}  // namespace detail

template <class T>
T* FindInScene() {
    for (Component* component : detail::ComponentsOfClass<T>()) {
        if (detail::IsFindable(*component)) return static_cast<T*>(component);
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAllInScene() {
    std::vector<T*> all;
    for (Component* component : detail::ComponentsOfClass<T>()) {
        if (detail::IsFindable(*component)) all.push_back(static_cast<T*>(component));
    }
    return all;
}

/// Visits the running components of a class without allocating. `visit` may add more; they are visited too.
template <class T, class Visit>
void ForEachRunning(Visit visit) {
    const std::vector<Component*>& all = detail::ComponentsOfClass<T>();
    for (std::size_t i = 0; i < all.size(); ++i) {  // NOLINT(modernize-loop-convert): the list may grow
        if (all[i]->IsRunning()) visit(static_cast<T&>(*all[i]));
    }
}

SceneObject* FindObjectNamed(std::string_view name);
SceneObject* FindObjectTagged(std::string_view tag);
/// How many components of the registered class with that name a search would find; nothing for an unknown class.
std::optional<int> CountInScene(std::string_view className);

}  // namespace engine
