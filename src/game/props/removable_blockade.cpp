/*
 * Hides a blockade by switching off its collider and lowering its visual, and brings it back by
 * undoing both. A ball's contact or a wired call starts the hiding, which can schedule the return
 * by itself. The events fire last, when collider and visual are already in their new state.
 */
#include "game/props/removable_blockade.hpp"

#include "engine/physics/contact.hpp"
#include "game/play/ball.hpp"

namespace game {
namespace {

// A local position and not an offset: a visual that starts at (0, 0.5) goes to the same place as
// one that starts at (0, 0).
constexpr Vec2 HIDDEN_POSITION{0, -0.75F};

}  // namespace

void RemovableBlockade::Describe(Schema<RemovableBlockade>& schema) {
    using Self = RemovableBlockade;
    schema.Field("visualBlockadeTransform", &Self::visualBlockadeTransform)
        .Field("canAppearAgain", &Self::canAppearAgain)
        .Field("timeToAppearAgain", &Self::timeToAppearAgain)
        .Field("onHidden", &Self::onHidden)
        .Field("onAppeared", &Self::onAppeared)
        .Operation("HideBlockade", &Self::HideBlockade)
        .Operation("AppearBlockade", &Self::AppearBlockade);
}

void RemovableBlockade::OnCreated() {
    collider = Object().Get<Collider>();
    // Taken before any hiding, as it is where AppearBlockade puts the visual back.
    startPosition = visualBlockadeTransform->LocalPosition();
}

void RemovableBlockade::OnContactBegin(const Contact& contact) {
    if (contact.other.Object().Find<BallBehaviour>()) HideBlockade();
}

void RemovableBlockade::HideBlockade() {
    collider->SetEnabled(false);
    visualBlockadeTransform->SetLocalPosition(HIDDEN_POSITION);
    onHidden.Invoke();
    if (canAppearAgain) CallAfter(timeToAppearAgain, &RemovableBlockade::AppearBlockade);
}

void RemovableBlockade::AppearBlockade() {
    collider->SetEnabled(true);
    visualBlockadeTransform->SetLocalPosition(startPosition);
    onAppeared.Invoke();
}

}  // namespace game
