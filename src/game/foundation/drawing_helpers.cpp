/*
 * Holds three separate drawing aids: one shares a copied material among renderers, one reapplies a
 * skeleton attachment, and one builds the path of a world's picture and loads it.
 */
#include "game/foundation/drawing_helpers.hpp"

namespace game {

void MakeMaterialCopy::Describe(Schema<MakeMaterialCopy>& schema) {
    schema.Field("targetRenderers", &MakeMaterialCopy::targetRenderers)
        .Field("materialInstance", &MakeMaterialCopy::materialInstance)
        .Require(&MakeMaterialCopy::HasSource, "it needs a materialInstance");
}

void MakeMaterialCopy::OnFirstFrame() {
    // One copy serves all the renderers, so a change made through MaterialInstance shows on each
    // of them.
    shaderMaterialCopy = std::make_shared<Material>(*materialInstance);
    for (const Ref<Renderer>& renderer : targetRenderers) renderer->SetSharedMaterial(shaderMaterialCopy);
}

void AttachmentsSetter::Describe(Schema<AttachmentsSetter>& schema) {
    schema.Field("attachment", &AttachmentsSetter::attachment)
        .Field("slot", &AttachmentsSetter::slot)
        .Field("skeleton", &AttachmentsSetter::skeleton);
}

void AttachmentsSetter::OnFrame() {
    // Setting it every frame restores the attachment after anything else has changed the slot.
    // With either name empty the skeleton is left alone.
    if (!slot.empty() && !attachment.empty()) skeleton->GetSkeleton().SetAttachment(slot, attachment);
}

std::string ArtworksHelper::GetArtworkPath(int world, ArtworkType type) {
    // DEFAULT keeps the prefix empty: world 3 gives a path ending in "3", while BACKGROUND gives
    // "bg_3" and SKETCH "world_3".
    std::string_view prefix;
    if (type == ArtworkType::BACKGROUND) prefix = BackgroundPrefix;
    if (type == ArtworkType::SKETCH) prefix = SketchPrefix;
    return fmt::format("{}{}{}", ArtworksPath, prefix, world);
}

Sprite ArtworksHelper::GetArtwork(int world, ArtworkType type) {
    const std::string path = GetArtworkPath(world, type);
    LogInfo("{}", path);
    return Sprite::Exists(path) ? Sprite::Load(path) : Sprite();
}

}  // namespace game
