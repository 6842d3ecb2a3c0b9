#include "engine/render/draw_order.hpp"

#include <algorithm>

#include "engine/scene/scene.hpp"

namespace engine {

void DrawOrder::Refresh() {
    entries.clear();
    for (const auto& object : Scene::Current().Objects()) {
        if (!object->Parent()) Collect(*object, 0);
    }
    // From one frame to the next the scene seldom changes what it draws or in which order, and sorting costs more
    // than seeing that it has not.
    if (std::ranges::equal(entries, collected, IsSame)) {
        entries.assign(sorted.begin(), sorted.end());
        return;
    }
    collected.assign(entries.begin(), entries.end());
    SortFrom(0);
    sorted.assign(entries.begin(), entries.end());
}

bool DrawOrder::IsSame(const Entry& a, const Entry& b) {
    return a.renderer == b.renderer && a.sortingOrder == b.sortingOrder && a.z == b.z && a.sequence == b.sequence;
}

void DrawOrder::Collect(const SceneObject& object, float parentZ) {
    if (!object.IsActive()) return;
    const float z = parentZ + object.LocalZ();
    const std::size_t first = entries.size();
    const SortingGroup* group = nullptr;
    for (const auto& owned : object.Components()) {
        const Component& component = *owned;
        if (!component.IsRunning()) continue;
        if (IsA<Renderer>(component)) {
            const auto* renderer = static_cast<const Renderer*>(&component);
            entries.push_back({renderer->sortingOrder, z, entries.size(), renderer});
        } else if (IsA<SortingGroup>(component)) {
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
