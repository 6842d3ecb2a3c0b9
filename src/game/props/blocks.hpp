#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/render/spline_shape.hpp"
#include "game/prelude.hpp"

namespace game {

/// Gives its object's polygon collider the outline of its spline shape, which is a rectangle unless it has points.
class BlockShape final : public Component {
public:
    static void Describe(Schema<BlockShape>& schema) { schema.Field("size", &BlockShape::size); }

private:
    void OnCreated() override;

    Vec2 size{1, 1};
};

/// Makes an outlined block solid where it stands.
class SpawningBlockBehaviour final : public Component {
public:
    static void Describe(Schema<SpawningBlockBehaviour>& schema);

    void spawnBlock();

private:
    Asset<ShapeProfile> SpawnedBlock;
    Ref<AudioSource> sound;
};

/// Turns a block into an outline that everything passes through.
class DespawningBlockBehaviour final : public Component {
public:
    static void Describe(Schema<DespawningBlockBehaviour>& schema);

    void DespawnObject();

private:
    Asset<ShapeProfile> outlineSprite;
    Ref<AudioSource> sound;
};

}  // namespace game
