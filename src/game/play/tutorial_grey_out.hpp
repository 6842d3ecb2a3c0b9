#pragma once

#include "engine/ui/canvas.hpp"
#include "game/prelude.hpp"

namespace game {

/// Greys the screen out, and lifts a few of its objects above the grey so that only they can be pressed. Its template
/// lets a tap on the grey end it, so that a button that cannot be used traps nobody.
class TutorialGreyOut final : public Component {
public:
    static void Describe(Schema<TutorialGreyOut>& schema);

    /// Later objects lie above earlier ones. What was lifted before goes back first.
    void GreyoutExceptObjects(const std::vector<Ref<SceneObject>>& objects);
    void RevertOrderInLayer();
    bool IsGreyedOut() const { return canvasGroup && canvasGroup->BlocksPointer(); }

private:
    struct TutorialGameObject {
        Ref<SceneObject> gameObject;
        bool hadCanvas = false;
        /// Empty for a canvas that was drawn in its parent's place.
        std::optional<int> canvasOrder;
    };

    void OnCreated() override;
    void OnLateFrame() override;
    void Lift(SceneObject& object, int order);
    void Restore();
    void FadeTo(float alpha);

    /// Points at the first lifted object. Optional.
    Ref<SceneObject> pointer;

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    std::vector<TutorialGameObject> visibleObjects;
    /// Lent canvases that are no longer needed. They go late in the frame, unless they are lent again before.
    std::vector<Ref<Canvas>> spareCanvases;
    TaskHandle fade;
};

/// Lets wired events grey out all but a fixed set of objects, if the scene has a `TutorialGreyOut`.
class TutorialGreyButton final : public Component {
public:
    static void Describe(Schema<TutorialGreyButton>& schema);

    void GreyOutObjects();
    void RevertGreyOut();

private:
    void OnFirstFrame() override { tutorialGreyOut = FindInScene<TutorialGreyOut>(); }

    std::vector<Ref<SceneObject>> visibleGameObjects;
    Ref<TutorialGreyOut> tutorialGreyOut;
};

}  // namespace game
