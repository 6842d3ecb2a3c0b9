/*
 * Fits terrain to its level as it is created: a block or polygon takes the entry of its looks that
 * belongs to the scene's world. The block also gives its picture and its box collider one size and
 * one offset, so what is seen and what is hit agree.
 */
#include "game/play/terrain.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/spline_shape.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/level_view.hpp"

namespace game {
namespace {

/// Out of sight even for the largest level on the longest screen.
constexpr float BELOW_EVERY_SCREEN = -30;

}  // namespace

void TerrainBlock::Describe(Schema<TerrainBlock>& schema) {
    schema.Field("size", &TerrainBlock::size)
        .Field("hangsFromTop", &TerrainBlock::hangsFromTop)
        .Field("bottomless", &TerrainBlock::bottomless)
        .Field("picture", &TerrainBlock::picture)
        .Field("looks", &TerrainBlock::looks);
}

void TerrainBlock::OnCreated() {
    // A bottomless block whose origin is at height 5 becomes at least 5 - (-30) = 35 deep. A
    // larger size from the data is kept.
    if (bottomless) size.y = std::max(size.y, Object().Position().y - BELOW_EVERY_SCREEN);
    const Vec2 center(0, hangsFromTop ? -size.y / 2 : 0);

    picture->sprite = ForWorld(looks, GameController::WorldOfScene());
    picture->SetSize(size);
    picture->Object().SetLocalPosition(center);
    auto& box = Object().Get<BoxCollider>();
    box.SetSize(size);
    box.SetOffset(center);
}

void TerrainPolygon::Describe(Schema<TerrainPolygon>& schema) {
    schema.Field("looks", &TerrainPolygon::looks);
}

void TerrainPolygon::OnCreated() {
    auto& shape = Object().Get<SplineShape>();
    // Works on a copy, because the profile is held through a shared pointer and a new fill would
    // show on whatever else uses it.
    auto profile = std::make_shared<ShapeProfile>(*shape.profile);
    profile->fill = ForWorld(looks, GameController::WorldOfScene());
    shape.profile = std::move(profile);
}

}  // namespace game
