/*
 * Looks up objects by name or tag with one linear scan of the current scene, and components by
 * class through the list that the scene keeps. Counting goes through the same filter as the typed
 * searches, so both agree on what can be found.
 */
#include "engine/scene/search.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

// `property` is the getter to compare, which lets name and tag share the scan. The first active
// match wins; null means that there is none.
SceneObject* FindObject(std::string_view text, const std::string& (SceneObject::*property)() const) {
    for (const auto& object : Scene::Current().Objects()) {
        if (object->IsActive() && (*object.*property)() == text) return object.get();
    }
    return nullptr;
}

}  // namespace

const std::vector<Component*>& detail::ComponentsOfClass(std::type_index type, bool (*includes)(const Component&)) {
    return Scene::Current().ComponentsOfClass(type, includes);
}

bool detail::IsFindable(const Component& component) {
    return component.Object().IsActive() && Ref(component);
}

SceneObject* FindObjectNamed(std::string_view name) {
    return FindObject(name, &SceneObject::Name);
}

SceneObject* FindObjectTagged(std::string_view tag) {
    return FindObject(tag, &SceneObject::Tag);
}

std::optional<int> CountInScene(std::string_view className) {
    const ComponentType* type = ComponentRegistry::Current().Find(className);
    if (!type) return std::nullopt;
    return static_cast<int>(std::ranges::count_if(
        FindAllInScene<Component>(), [type](const Component* component) { return type->includes(*component); }));
}

}  // namespace engine
