#pragma once

#include "engine/render/renderer.hpp"
#include "game/prelude.hpp"

namespace game {

/// Paints a prop in a named colour, so that a switch and what it switches, or two portals, are seen to belong together.
class PropColor final : public Component {
public:
    /// The palettes of the props' drawings, which are drawn in the first.
    enum class Name { Green, Yellow, Red, Orange, Cyan, Violet, Grey };

    static void Describe(Schema<PropColor>& schema);

private:
    void OnCreated() override;

    Name color = Name::Green;
    /// A sprite takes the palette; any other renderer is tinted.
    std::vector<Ref<Renderer>> parts;
};

}  // namespace game
