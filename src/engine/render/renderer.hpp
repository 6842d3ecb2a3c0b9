#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

class DrawList;

/// Something that the cameras of its object's layer draw: by sorting order, then far to near, then in tree order.
/// No camera sees the layer "UI" by default; there a canvas calls `Draw` itself.
class Renderer : public Component {
public:
    Renderer();
    static void Describe(Schema<Renderer>& schema);

    /// Draws at `Object().DrawnPose()`, and changes nothing that the game can see.
    virtual void Draw(DrawList& list) const = 0;
    /// Asks the list for the pictures that `Draw` will need, before it is shown. Prototypes are asked too.
    virtual void Prepare(DrawList& /*list*/) const {}

    /// This renderer's private copy of its material, made on first use.
    Material& OwnMaterial();
    /// Null when it has none.
    const Asset<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(Asset<Material> value) { material = std::move(value); }

    int sortingOrder = 0;
    Color color;

protected:
    /// `color`, tinted by the material.
    Color Tint() const { return material ? color * material->color : color; }

private:
    Asset<Material> material;
    std::shared_ptr<Material> ownMaterial;
};

/// Sorts the renderers on and below its object among themselves and then as one, so that figures do not interleave.
class SortingGroup final : public Component {
public:
    static void Describe(Schema<SortingGroup>& schema) { schema.Field("sortingOrder", &SortingGroup::sortingOrder); }

    int sortingOrder = 0;
};

/// Something that is drawn over all cameras, in screen pixels from the bottom left, such as a canvas. Running overlays
/// are drawn by rising order, and the older of two equal ones first.
class Overlay : public Component {
public:
    virtual int OverlayOrder() const = 0;
    virtual void DrawOverlay(DrawList& list) = 0;
};

}  // namespace engine
