#include "engine/render/renderer.hpp"

#include "engine/render/scene_drawer.hpp"

namespace engine {

// No hook runs on a prototype or an inactive object, and theirs are just the pictures that are needed later.
Renderer::Renderer() {
    SystemOf<SceneDrawer>().Expect(*this);
}

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("sortingOrder", &Renderer::sortingOrder)
        .Field("color", &Renderer::color)
        .Field("material", &Renderer::material);
}

Material& Renderer::OwnMaterial() {
    if (!ownMaterial || material != ownMaterial) {
        material = ownMaterial = std::make_shared<Material>(material ? *material : Material());
    }
    return *ownMaterial;
}

}  // namespace engine
