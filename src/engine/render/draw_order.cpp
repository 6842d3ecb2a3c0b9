#include "engine/render/draw_order.hpp"

#include "engine/scene/scene.hpp"

namespace engine {

void DrawOrder::Refresh() {
    entries.clear();
    for (const auto& object : Scene::Current().Objects()) {
        if (!object->Parent()) Collect(*object, 0);
    }
    SortFrom(0);
}

void DrawOrder::Collect(const SceneObject& object, float parentZ) {
    if (!object.IsActive()) return;
    const float z = parentZ + object.LocalZ();
    const std::size_t first = entries.size();
    const SortingGroup* group = nullptr;
    for (const auto& owned : object.Components()) {
        const Component& component = *owned;
        if (!component.IsRunning()) continue;
        if (const auto* renderer = dynamic_cast<const Renderer*>(&component)) {
            entries.push_back({renderer->sortingOrder, z, entries.size(), renderer});
        } else if (typeid(component) == typeid(SortingGroup)) {
            group = static_cast<const SortingGroup*>(&component);
        }
    }
    for (const SceneObject* child : object.Children()) Collect(*child, z);
    if (!group) return;

    // With one key and consecutive numbers, the members stay together and in this order through any later sort.
    SortFrom(first);
    for (std::size_t i = first; i < entries.size(); ++i) entries[i] = {group->sortingOrder, z, i, entries[i].renderer};
}

void DrawOrder::SortFrom(std::size_t first) {
    std::ranges::sort(std::span(entries).subspan(first), {},
                      [](const Entry& entry) { return std::tuple(entry.sortingOrder, -entry.z, entry.sequence); });
}

}  // namespace engine
