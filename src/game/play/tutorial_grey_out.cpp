/*
 * Greys out the screen by fading in a canvas group that blocks the pointer, and lifts chosen
 * objects by giving them canvases with higher sorting orders. Each lift records what the object
 * had before, and Restore plays those records back before the next grey-out or when the grey ends.
 * Canvases that were only lent go to a spare list, which OnLateFrame empties before it places the
 * pointer. TutorialGreyButton forwards wired events to this component.
 */
#include "game/play/tutorial_grey_out.hpp"

namespace game {
namespace {

constexpr float FADE_TIME = 0.5F;
/// It is drawn pointing up.
constexpr float POINTER_HEADING = 90;

}  // namespace

void TutorialGreyOut::Describe(Schema<TutorialGreyOut>& schema) {
    schema.Field("pointer", &TutorialGreyOut::pointer)
        .Operation("RevertOrderInLayer", &TutorialGreyOut::RevertOrderInLayer);
}

void TutorialGreyOut::OnCreated() {
    canvas = Object().Get<Canvas>();
    canvasGroup = Object().Get<CanvasGroup>();
}

void TutorialGreyOut::GreyoutExceptObjects(const std::vector<Ref<SceneObject>>& objects) {
    Restore();
    canvasGroup->SetBlocksPointer(true);
    FadeTo(1);
    int order = canvas->SortingOrder();
    for (const Ref<SceneObject>& object : objects) {
        // Above a grey canvas of order 10, the objects get 11, 12 and so on. An empty reference is
        // skipped and uses up no number.
        if (object) Lift(*object, ++order);
    }
}

void TutorialGreyOut::RevertOrderInLayer() {
    Restore();
    canvasGroup->SetBlocksPointer(false);
    FadeTo(0);
}

void TutorialGreyOut::Lift(SceneObject& object, int order) {
    auto* own = object.Find<Canvas>();
    // A canvas found in the spare list was lent earlier, so it does not count as the object's own.
    // Erasing it there also saves it from removal at the end of the frame.
    const bool hadCanvas = own && std::erase(spareCanvases, own) == 0;
    if (!own) own = &object.Add<Canvas>();
    // The order must be recorded before the next line overwrites it.
    visibleObjects.push_back({object, hadCanvas, own->OwnSortingOrder()});
    own->SetSortingOrder(order);
}

void TutorialGreyOut::Restore() {
    // Backwards, so that an object that was listed twice ends as it began.
    for (; !visibleObjects.empty(); visibleObjects.pop_back()) {
        const auto& [gameObject, hadCanvas, canvasOrder] = visibleObjects.back();
        // The object may have been destroyed while it was lifted; its record is then just dropped.
        auto* own = gameObject ? gameObject->Find<Canvas>() : nullptr;
        if (!own) continue;
        own->SetSortingOrder(canvasOrder);
        if (!hadCanvas) spareCanvases.emplace_back(own);
    }
}

void TutorialGreyOut::FadeTo(float alpha) {
    // Two fades at once would both write the alpha. The new one starts from the current value, so
    // a reversal halfway does not jump.
    fade.Stop();
    fade =
        Tween(canvasGroup->Alpha(), alpha, {.time = FADE_TIME}, [this](float value) { canvasGroup->SetAlpha(value); });
}

void TutorialGreyOut::OnLateFrame() {
    for (const Ref<Canvas>& spare : std::exchange(spareCanvases, {})) {
        if (spare) spare->Remove();
    }
    if (!pointer) return;
    // Once everything is restored the list is empty, which hides the pointer on the next late
    // frame.
    const SceneObject* first = visibleObjects.empty() ? nullptr : visibleObjects.front().gameObject.Get();
    const UiRect* target = first && first->IsActive() ? first->Find<UiRect>() : nullptr;
    pointer->SetActive(target != nullptr);
    if (!target) return;
    // It points outwards from the middle of the screen, so that it fits beside a button at any edge.
    const Vec2 spot = target->ScreenRect().Center();
    // For a target straight to the right of the middle the direction is 0, which gives -90 and
    // turns the upward picture to the right.
    pointer->SetPositionAndAngle(spot, AngleOf(spot - Object().Position()) - POINTER_HEADING);
}

void TutorialGreyButton::Describe(Schema<TutorialGreyButton>& schema) {
    schema.Field("visibleGameObjects", &TutorialGreyButton::visibleGameObjects)
        .Operation("GreyOutObjects", &TutorialGreyButton::GreyOutObjects)
        .Operation("RevertGreyOut", &TutorialGreyButton::RevertGreyOut);
}

void TutorialGreyButton::GreyOutObjects() {
    if (tutorialGreyOut) tutorialGreyOut->GreyoutExceptObjects(visibleGameObjects);
}

void TutorialGreyButton::RevertGreyOut() {
    if (tutorialGreyOut) tutorialGreyOut->RevertOrderInLayer();
}

}  // namespace game
