/*
 * Turns a compiled template into objects and finds the objects that its values name. `Build` makes
 * two passes: `Assemble` creates the whole tree, so that `Fill` can then point a field at any
 * object in it, even a later one. An object has the same index as its node, and both passes depend
 * on that. `Fill` reads each value through a `Lookup`, which resolves names in the blueprint where
 * the value was written.
 */
#include "engine/scene/blueprint.hpp"

namespace engine {

/// Finds the objects that one written value names.
class Blueprint::Lookup final : public ObjectLookup {
public:
    Lookup(const Blueprint& owner, const Written& written, const ObjectTree& objects)
        : source(written.source ? *written.source : owner), written(written), objects(objects) {}

    Value WrittenValue() const { return {*written.value, source.file, this}; }

    SceneObject& Find(std::string_view path, const Value& mention) const override {
        // `Resolve` counts within the source: node 2 of a template whose objects begin at 3 is
        // object 5 here.
        return *objects[written.offset + source.Resolve(written.node, path, mention)];
    }

private:
    const Blueprint& source;
    const Written& written;
    const ObjectTree& objects;
};

ObjectTree Blueprint::Build() const {
    ObjectTree objects = Assemble();
    Fill(objects);
    return objects;
}

ObjectTree Blueprint::Assemble() const {
    ObjectTree objects;
    objects.reserve(nodes.size());
    for (const Node& node : nodes) {
        // The parent is already made, since it comes before its children in `nodes`.
        SceneObject* parent = node.parent < 0 ? nullptr : objects[node.parent].get();
        SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>(node.name));
        object.Link(parent);
        object.tag = node.tag;
        // Takes the parent's final layer, so one layer set high up reaches down to the next object
        // that sets its own.
        object.layer = node.layer.value_or(parent ? parent->layer : Layer::Default);
        object.localPosition = node.position;
        object.localScale = node.scale;
        object.localAngle = node.angle;
        object.localZ = node.z;
        object.mirrored = node.mirrored;
        object.activeSelf = node.active;
        for (const ComponentPlan& plan : node.components) object.Attach(plan.type->make()).enabled = plan.enabled;
    }
    return objects;
}

void Blueprint::Fill(const ObjectTree& objects) const {
    const auto forEachComponent = [&](const auto& visit) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Steps through components and plans side by side, so the objects must hold just what
            // `Assemble` attached, in that order.
            auto component = objects[i]->components.begin();
            for (const ComponentPlan& plan : nodes[i].components) visit(plan, component++->get());
        }
    };
    forEachComponent([&](const ComponentPlan& plan, Component* component) {
        for (const auto& [field, written] : plan.assignments) {
            field->read(component, Lookup(*this, written, objects).WrittenValue());
        }
    });
    if (requirementsHeld) return;
    forEachComponent([&](const ComponentPlan& plan, Component* component) {
        plan.type->description->CheckRequirements(component, Lookup(*this, plan.lastMention, objects).WrittenValue());
    });
    // Reached only when no check has thrown; after a failure the next tree is checked again.
    requirementsHeld = true;
}

// Follows `path` one name at a time. The first name is searched for outwards from `from`, later
// ones only below the object found so far. A leading slash gives an empty first name, which means
// the root, and an empty path gives `from` itself.
int Blueprint::Resolve(int from, std::string_view path, const Value& mention) const {
    int node = from;
    for (std::size_t begin = 0; begin < path.size();) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view name = path.substr(begin, end - begin);

        Match match;
        if (name.empty() || name == "." || name == "..") {
            // `..` on the root gives -1, which fails below like a name that is not found.
            match.node = name.empty() ? 0 : name == "." ? node : nodes[node].parent;
        } else if (begin > 0) {
            FindBelow(node, 1, name, false, match);
        } else {
            // This file's own names come first, so the insides of a nested template cannot shadow them.
            match = FindNearest(node, name, true);
            if (match.node < 0) match = FindNearest(node, name, false);
        }
        if (match.node < 0) mention.Fail("there is no object '{}'", path);
        if (match.ambiguous) mention.Fail("more than one object is named '{}'", name);
        node = match.node;
        begin = end + 1;
    }
    return node;
}

// Searches below `from`, then below each ancestor in turn, and stops at the first that has a
// match.
Blueprint::Match Blueprint::FindNearest(int from, std::string_view name, bool ownOnly) const {
    Match match;
    for (int scope = from; scope >= 0 && match.node < 0; scope = nodes[scope].parent) {
        FindBelow(scope, 1, name, ownOnly, match);
    }
    // The climb tests only what lies below each scope, which leaves out the root.
    if (match.node < 0 && !ownOnly && nodes.front().name == name) match.node = 0;
    return match;
}

void Blueprint::FindBelow(int node, int depth, std::string_view name, bool ownOnly, Match& best) const {
    for (const int child : nodes[node].children) {
        if (best.node >= 0 && depth > best.depth) return;
        if (nodes[child].name == name && (nodes[child].own || !ownOnly)) {
            // A shallower match replaces a deeper one and clears its ambiguity. With matches at
            // depths 3, 2 and 2, the second wins and the third marks it ambiguous.
            best = {child, depth, best.node >= 0 && best.depth == depth};
        } else {
            FindBelow(child, depth + 1, name, ownOnly, best);
        }
    }
}

}  // namespace engine
