/*
 * Recolours a prop's parts once on creation, by swapping a sprite for its palette variant or by
 * tinting other renderers.
 */
#include "game/props/prop_color.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace game {
namespace {

Color TintOf(PropColor::Name name) {
    // Indexed by the enum's value, so the order and count must match Name.
    constexpr std::array FACES{"#3ecf6a", "#ffc933", "#f04e4e", "#ff8a3d", "#35c9f0", "#9b6bff", "#a3acc4"};
    return *Color::Parse(FACES.at(static_cast<std::size_t>(name)));
}

}  // namespace

void PropColor::Describe(Schema<PropColor>& schema) {
    schema.Field("color", &PropColor::color).Field("parts", &PropColor::parts);
}

void PropColor::OnCreated() {
    for (const Ref<Renderer>& part : parts) {
        if (auto* drawing = dynamic_cast<SpriteRenderer*>(&*part)) {
            // With Yellow, a sprite path "door" becomes "door@Yellow".
            drawing->sprite = Sprite::Load(fmt::format("{}@{}", drawing->sprite.Path(), EnumName(color)));
        } else {
            part->color = part->color * TintOf(color);
        }
    }
}

}  // namespace game
