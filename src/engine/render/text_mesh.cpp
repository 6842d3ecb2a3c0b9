#include "engine/render/text_mesh.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

void TextMesh::Describe(Schema<TextMesh>& schema) {
    schema.Extends<Renderer>()
        .Field("text", &TextMesh::text)
        .Field("style", &TextMesh::style)
        .Operation("SetText", &TextMesh::SetText);
}

Pose TextMesh::TextPose() const {
    return Object().DrawnPose() * Pose({}, 0, Vec2(1 / PIXELS_PER_UNIT));
}

void TextMesh::Draw(DrawList& list) const {
    layout.Set(text, style, {});
    list.Text(layout, TextPose(), {}, Tint());
}

void TextMesh::Prepare(DrawList& list) const {
    // Texts in the world are mostly counters, and one digit brings the others.
    layout.Set(text + "0", style, {});
    list.PrepareText(layout, TextPose());
}

}  // namespace engine
