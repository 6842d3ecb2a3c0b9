#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/text_layout.hpp"

namespace engine {

/// A text in the world, aligned about its object. The style's sizes are hundredths of a world unit, as in a drawing.
class TextMesh final : public Renderer {
public:
    static void Describe(Schema<TextMesh>& schema);

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    void Draw(DrawList& list) const override;
    void Prepare(DrawList& list) const override;

    TextStyle style;

private:
    Pose TextPose() const;

    std::string text;
    mutable TextLayout layout;
};

}  // namespace engine
