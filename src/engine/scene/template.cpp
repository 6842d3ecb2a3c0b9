/*
 * Builds object trees from template files in two ways: a fresh tree that the scene adopts, or one
 * cached tree per path that stays outside the scene.
 */
#include "engine/scene/template.hpp"

#include "engine/scene/blueprint.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

struct PrototypeTree {
    ObjectTree objects;
    // Set before the fields are read, so it means filled or being filled.
    mutable bool filled = false;
};

}  // namespace

SceneObject& Instantiate(std::string_view path, const Placement& placement) {
    return Scene::Current().Adopt(Blueprint::Load(path).Build(), placement);
}

const SceneObject& Prototype(std::string_view path) {
    const Blueprint& blueprint = Blueprint::Load(path);
    const auto tree =
        Resources::Current().Cached<PrototypeTree>(path, [&] { return PrototypeTree{blueprint.Assemble()}; });
    // Marked first: templates may refer to each other, as a character and its ragdoll do.
    if (!std::exchange(tree->filled, true)) {
        try {
            blueprint.Fill(tree->objects);
        } catch (...) {
            // Clears the mark so that the next request fills the tree again instead of returning
            // one that is half read.
            tree->filled = false;
            throw;
        }
    }
    // If A refers to B and B to A, the inner request for A arrives here while A's fields are still
    // being read.
    return *tree->objects.front();
}

const SceneObject& detail::PrototypeAt(const Value& mention) {
    Resources::Current().RequireDocument(mention);
    return Prototype(mention.Text());
}

}  // namespace engine
