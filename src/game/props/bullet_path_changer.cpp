#include "game/props/bullet_path_changer.hpp"

#include "engine/physics/contact.hpp"
#include "game/play/ball.hpp"

namespace game {
namespace {

constexpr float CLEARANCE = 0.03F;

}  // namespace

void BulletPathChanger::OnContactBegin(const Contact& contact) {
    SceneObject& visitor = contact.other.Object();
    if (!visitor.Find<BallBehaviour>()) return;
    // The step has carried the ball some way along its plain bounce; it must set off from where it struck.
    visitor.SetPosition(contact.point - contact.normal * (visitor.Get<CircleCollider>().Radius() + CLEARANCE));
    onRedirect.Invoke();
}

}  // namespace game
