#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

/// A wall or a stretch of ground: one size for its picture and its collider, and the look of the level's world.
class TerrainBlock final : public Component {
public:
    static void Describe(Schema<TerrainBlock>& schema);

private:
    void OnCreated() override;

    Vec2 size{1, 1};
    /// Its origin is the middle of its top edge, not its centre.
    bool hangsFromTop = false;
    /// It is made deep enough to leave the bottom of any screen.
    bool bottomless = false;
    Ref<SpriteRenderer> picture;
    /// One for each world.
    std::vector<Sprite> looks;
};

/// A wall of any outline, such as a ramp, in the look of the level's world.
class TerrainPolygon final : public Component {
public:
    static void Describe(Schema<TerrainPolygon>& schema);

private:
    void OnCreated() override;

    std::vector<Sprite> looks;
};

}  // namespace game
