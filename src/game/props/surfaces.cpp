/*
 * Answers contacts, and for one surface switches, with effects on the visitor, the surface or the
 * sound. Spikes look for a ball first and for a grenade only if there is none. The appearing
 * surface shares its spline's points with its collider at creation, and afterwards changes profile
 * and collider together in `Show`. The two surfaces that only make sounds sort contacts by the
 * ball layer and by a speed limit.
 */
#include "game/props/surfaces.hpp"

#include "engine/physics/contact.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/play/ball.hpp"
#include "game/play/game_data.hpp"
#include "game/play/grenade.hpp"

namespace game {
namespace {

constexpr float GLASS_RING_SPEED = 4;
constexpr float THUD_SPEED = 3;

bool IsWithBall(const Contact& contact) {
    return contact.other.Object().GetLayer() == GameData::BULLET_LAYER();
}

}  // namespace

void Spikes::Describe(Schema<Spikes>& schema) {
    schema.Field("popSound", &Spikes::popSound);
}

void Spikes::OnContactBegin(const Contact& contact) {
    SceneObject& visitor = contact.other.Object();
    if (auto* ball = visitor.Find<BallBehaviour>()) {
        // Moved before the calls below, so that they find the ball at the place where it touched.
        visitor.SetPosition(contact.point);
        ball->SpawnDesintegrationAnim();
        ball->DestroyBall();
        if (popSound) popSound->Play();
        GameActions::OnBallHitSpikes.Raise();
    } else if (auto* grenade = visitor.Find<GrenadeBehaviour>()) {
        visitor.SetPosition(contact.point);
        grenade->Explode();
    }
}

void AppearingPhysicalObject::Describe(Schema<AppearingPhysicalObject>& schema) {
    using Self = AppearingPhysicalObject;
    schema.Field("appearedSpriteMaterial", &Self::appearedSpriteMaterial)
        .Field("disappeardSpriteMaterial", &Self::disappeardSpriteMaterial)
        .Field("startAppeared", &Self::startAppeared)
        .Field("size", &Self::size)
        .Field("appearSound", &Self::appearSound)
        .Field("vanishSound", &Self::vanishSound)
        .Operation("ToggleAppear", &Self::ToggleAppear)
        .Operation("SetAppear", &Self::SetAppear);
}

void AppearingPhysicalObject::OnCreated() {
    shape = Object().Get<SplineShape>();
    collider = Object().Get<PolygonCollider>();
    if (shape->Points().empty()) {
        // A size of 2 by 1 gives the corners (-1, -0.5), (1, -0.5), (1, 0.5) and (-1, 0.5),
        // counterclockwise from the lower left.
        const Vec2 half = size / 2.0F;
        shape->SetPoints({-half, {half.x, -half.y}, half, {-half.x, half.y}});
    }
    collider->SetPath(shape->Points());
}

void AppearingPhysicalObject::SetAppear(bool value) {
    if (value == appeared) return;
    Show(value);
    if (const Ref<AudioSource>& sound = value ? appearSound : vanishSound) sound->Play();
}

// The first frame calls this directly: `appeared` begins as false, so `SetAppear(false)` would
// return before the profile and the collider were set. It also keeps the starting state silent.
void AppearingPhysicalObject::Show(bool value) {
    appeared = value;
    shape->profile = appeared ? appearedSpriteMaterial : disappeardSpriteMaterial;
    collider->SetEnabled(appeared);
}

void BulletproofGlassBehaviour::Describe(Schema<BulletproofGlassBehaviour>& schema) {
    schema.Field("hitGlassSound", &BulletproofGlassBehaviour::hitGlassSound);
}

void BulletproofGlassBehaviour::OnContactBegin(const Contact& contact) {
    // A ball rings at any speed, while something else at exactly 4 stays silent, as the limit must
    // be passed.
    if (IsWithBall(contact) || contact.Speed() > GLASS_RING_SPEED) hitGlassSound->Play();
}

void PhysicalObjectBehaviour::Describe(Schema<PhysicalObjectBehaviour>& schema) {
    schema.Field("hitSound", &PhysicalObjectBehaviour::hitSound);
}

void PhysicalObjectBehaviour::OnContactBegin(const Contact& contact) {
    if (!IsWithBall(contact) && contact.Speed() > THUD_SPEED) hitSound->Play();
}

}  // namespace game
