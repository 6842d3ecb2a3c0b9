/*
 * Walks a canvas's object tree and draws it, parents before children. Each object's `Look` is
 * built from its parent's and passed by value, so a group's fade or a button's squeeze reaches its
 * descendants but not its siblings. Masks clip a subtree by a push and a pop around it.
 */
#include "engine/ui/drawing.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {
namespace {

/// What an object's ancestors do to its look.
struct Look {
    Color tint;
    /// The squeeze of a held button, in screen space.
    Pose squeeze;
};

Look LookOf(const SceneObject& object, Look look) {
    if (const auto* group = object.Find<CanvasGroup>(); group && group->IsEnabled()) look.tint.a *= group->Alpha();
    if (const auto* button = object.Find<UiButton>(); button && button->IsEnabled()) {
        const float scale = button->Squeeze();
        look.tint = look.tint * button->Shade();
        // Scales about the button's centre, which must stay put: at centre (100, 200) and scale
        // 0.93 the shift is (7, 14), and 100 * 0.93 + 7 is 100 again.
        look.squeeze = look.squeeze * Pose(button->GetRect().ScreenRect().Center() * (1 - scale), 0, Vec2(scale));
    }
    return look;
}

void DrawComponent(const Component& component, const Pose& pose, Color tint, DrawList& list) {
    if (IsA<UiGraphic>(component)) {
        const auto* graphic = static_cast<const UiGraphic*>(&component);
        const bool shows = graphic->Alpha() > 0 && list.IsVisible(pose, graphic->GetRect().LocalRect());
        if (shows) graphic->Draw(list, pose, graphic->color * tint);
    } else if (IsA<Renderer>(component)) {
        // A renderer gets neither the pose nor the tint, unlike a graphic.
        if (component.Object().GetLayer() == LayerNamed("UI")) static_cast<const Renderer&>(component).Draw(list);
    }
}

void DrawTree(const SceneObject& object, const Look& inherited, DrawList& list) {
    const Look look = LookOf(object, inherited);
    const Pose pose = look.squeeze * object.WorldPose();
    // Leaves before the clip is pushed, so that pushes and pops stay paired.
    if (look.tint.a <= 0 || pose.Scale().x == 0 || pose.Scale().y == 0) return;

    const UiMask* mask = MaskOn(object);
    if (mask) list.PushClip(pose, mask->GetRect().LocalRect());
    for (const auto& component : object.Components()) {
        if (component->IsRunning()) DrawComponent(*component, pose, look.tint, list);
    }
    for (const SceneObject* child : object.Children()) {
        if (IsShownInPlace(*child)) DrawTree(*child, look, list);
    }
    if (mask) list.PopClip();
}

}  // namespace

void DrawCanvas(const Canvas& canvas, DrawList& list) {
    // Starts from the groups above the canvas, as `DrawTree` applies the canvas's own group
    // itself; starting at the canvas would count that one twice.
    DrawTree(canvas.Object(), {Color::White().WithAlpha(GroupState::Of(canvas.Object().Parent()).alpha)}, list);
}

}  // namespace engine
