#pragma once

#include "engine/ui/ui_rect.hpp"

namespace engine {

class DrawList;

/// Something that is drawn in a rectangle. Later siblings cover earlier ones, and children their parent.
class UiGraphic : public UiElement {
public:
    static void Describe(Schema<UiGraphic>& schema) {
        schema.Extends<UiElement>().Field("color", &UiGraphic::color).Field("blocksPointer", &UiGraphic::blocksPointer);
    }

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = Clamp01(alpha); }

    /// `tint` is `color` under the canvas groups and the button around it.
    virtual void Draw(DrawList& list, const Pose& pose, Color tint) const = 0;

    Color color;
    /// Whether it keeps the pointer from what is beneath, even while transparent.
    bool blocksPointer = false;
};

}  // namespace engine
