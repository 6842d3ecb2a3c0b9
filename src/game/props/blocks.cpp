/*
 * Shapes blocks and switches them between solid and outline. BlockShape makes collider and drawing
 * share one outline, while the spawning and despawning components both go through SwitchBlock,
 * which turns the body's simulation on or off and swaps the profile.
 */
#include "game/props/blocks.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/props/prop_feedback.hpp"

namespace game {
namespace {

void SwitchBlock(SceneObject& block, bool solid, const Asset<ShapeProfile>& look, const Ref<AudioSource>& sound) {
    auto& body = block.Get<RigidBody>();
    // Compared before the state is set below, so the sound plays only on a real change; switching
    // a solid block to solid again is silent.
    if (body.IsSimulated() != solid) PlayIfSet(sound);
    body.SetSimulated(solid);
    block.Get<SplineShape>().profile = look;
}

}  // namespace

void BlockShape::OnCreated() {
    auto& shape = Object().Get<SplineShape>();
    if (shape.Points().empty()) {
        const Vec2 half = size / 2.0F;
        // A size of (2, 1) gives the corners (-1, -0.5), (1, -0.5), (1, 0.5) and (-1, 0.5), around
        // the object's origin.
        shape.SetPoints({-half, {half.x, -half.y}, half, {-half.x, half.y}});
    }
    // Must follow the default above, or a shape without points would hand the collider an empty
    // path.
    Object().Get<PolygonCollider>().SetPath(shape.Points());
}

void SpawningBlockBehaviour::Describe(Schema<SpawningBlockBehaviour>& schema) {
    schema.Field("SpawnedBlock", &SpawningBlockBehaviour::SpawnedBlock)
        .Field("sound", &SpawningBlockBehaviour::sound)
        .Operation("spawnBlock", &SpawningBlockBehaviour::spawnBlock);
}

void SpawningBlockBehaviour::spawnBlock() {
    SwitchBlock(Object(), true, SpawnedBlock, sound);
}

void DespawningBlockBehaviour::Describe(Schema<DespawningBlockBehaviour>& schema) {
    schema.Field("outlineSprite", &DespawningBlockBehaviour::outlineSprite)
        .Field("sound", &DespawningBlockBehaviour::sound)
        .Operation("DespawnObject", &DespawningBlockBehaviour::DespawnObject);
}

void DespawningBlockBehaviour::DespawnObject() {
    SwitchBlock(Object(), false, outlineSprite, sound);
}

}  // namespace game
