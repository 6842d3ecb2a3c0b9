#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/registry.hpp"

namespace engine {

/// Objects that are built but not in the scene: the root first.
using ObjectTree = std::vector<std::unique_ptr<SceneObject>>;

/// A template with its nested templates and overrides worked in, ready to be built any number of times.
class Blueprint {
public:
    /// Compiled once per run. Throws a `DataError` when the template is missing or broken.
    static const Blueprint& Load(std::string_view path);

    /// `Assemble`, then `Fill`.
    ObjectTree Build() const;
    /// The objects with their components, all fields still at their defaults.
    ObjectTree Assemble() const;
    /// Sets every field and reference of a tree that `Assemble` made. Throws a `DataError`.
    void Fill(const ObjectTree& objects) const;

private:
    class Compiler;
    class Lookup;

    /// A value and the place where it was written, which is where the names in it are looked up.
    struct Written {
        const YamlNode* value;
        /// The template of that file; null for this one.
        const Blueprint* source;
        /// Where the source's objects begin among this blueprint's.
        int offset;
        /// The object on which it was written, counted within the source.
        int node;
    };
    struct Assignment {
        const Description::Field* field;
        Written written;
    };
    struct ComponentPlan {
        const ComponentType* type;
        Written lastMention;
        bool enabled = true;
        std::vector<Assignment> assignments;
    };
    /// Where a key listed under `exposes` leads: to a component's field or, without a type, to an object's key.
    struct Exposure {
        std::string name;
        int node;
        const ComponentType* type;
        std::string key;
    };
    struct Node {
        std::string name;
        std::string tag;
        std::optional<Layer> layer;
        Vec2 position{};
        Vec2 scale{1, 1};
        float angle = 0;
        float z = 0;
        bool mirrored = false;
        bool active = true;
        /// Written in this file, as against brought in by `from`.
        bool own = true;
        int parent = -1;
        std::vector<int> children;
        std::vector<ComponentPlan> components;
        std::vector<Exposure> exposures;
    };
    struct Match {
        int node = -1;
        int depth = 0;
        bool ambiguous = false;
    };

    int Resolve(int from, std::string_view path, const Value& mention) const;
    Match FindNearest(int from, std::string_view name, bool ownOnly) const;
    void FindBelow(int node, int depth, std::string_view name, bool ownOnly, Match& best) const;

    std::string file;
    /// A parent comes before its children.
    std::vector<Node> nodes;
    /// A requirement sees only the fields and the objects that this blueprint makes, which are the same in every
    /// tree it fills, so once they have held they are not checked again. Blueprints are built on the game's thread.
    mutable bool requirementsHeld = false;
};

}  // namespace engine
