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
    static bool IsSame(const Entry& a, const Entry& b);

    std::vector<Entry> entries;
    /// The last entries that had to be sorted, before and after.
    std::vector<Entry> collected;
    std::vector<Entry> sorted;
};

}  // namespace engine
