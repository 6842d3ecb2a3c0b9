#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

/// Lines up the scene's running renderers from back to front.
class DrawOrder {
public:
    struct Entry {
        int sortingOrder;
        float z;
        std::size_t sequence;
        const Renderer* renderer;
    };

    void Refresh();
    std::span<const Entry> Entries() const { return entries; }

private:
    void Collect(const SceneObject& object, float parentZ);
    void SortFrom(std::size_t first);

    std::vector<Entry> entries;
};

}  // namespace engine
