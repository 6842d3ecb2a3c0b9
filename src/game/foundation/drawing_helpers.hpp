#pragma once

#include "engine/animation/skeleton_animation.hpp"
#include "engine/render/sprite.hpp"
#include "game/prelude.hpp"

namespace game {

/// Gives several renderers one private copy of a material, which can then be changed without touching the source.
class MakeMaterialCopy final : public Component {
public:
    static void Describe(Schema<MakeMaterialCopy>& schema);

    /// Null before the first frame.
    Material* MaterialInstance() const { return shaderMaterialCopy.get(); }

private:
    void OnFirstFrame() override;
    bool HasSource() const { return materialInstance != nullptr; }

    std::vector<Ref<Renderer>> targetRenderers;
    Asset<Material> materialInstance;
    std::shared_ptr<Material> shaderMaterialCopy;
};

/// Keeps an attachment in a skeleton's slot.
class AttachmentsSetter final : public Component {
public:
    static void Describe(Schema<AttachmentsSetter>& schema);

private:
    void OnFrame() override;

    std::string attachment;
    std::string slot;
    Ref<SkeletonAnimation> skeleton;
};

/// Finds a world's artwork by its number.
struct ArtworksHelper {
    enum class ArtworkType { DEFAULT, BACKGROUND, SKETCH };

    static constexpr std::string_view ArtworksPath = "WorldsArtworksSprites/Backgrounds/";
    static constexpr std::string_view BackgroundPrefix = "bg_";
    static constexpr std::string_view SketchPrefix = "world_";

    static std::string GetArtworkPath(int world, ArtworkType type);
    /// Empty when there is no such picture.
    static Sprite GetArtwork(int world, ArtworkType type);
};

}  // namespace game
