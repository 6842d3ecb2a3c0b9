/*
 * Reads a template's YAML into the flat list of nodes that a blueprint builds from. `AddObject`
 * appends a node, or through `Nest` a copy of another template's nodes, and `Apply` then works the
 * written keys into it, adding children by way of `SetKey`. Values are not read into component
 * fields here: each is recorded with the place where it was written, and `Blueprint::Fill` reads
 * it later. Nodes are referred to by index, because the list can move in memory whenever it grows.
 */
#include <cctype>

#include "engine/scene/blueprint.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

/// Turns one template file into a blueprint. docs/architecture.md gives the grammar.
class Blueprint::Compiler {
public:
    /// `outer` is the compiler of the template that is nesting this one.
    static const Blueprint& Load(std::string_view path, const Compiler* outer) {
        return *Resources::Current().Cached<Blueprint>(path, [&] { return Compiler(path, outer).Compile(); });
    }

private:
    Compiler(std::string_view path, const Compiler* outer) : path(path), outer(outer) {}

    Blueprint Compile() {
        const YamlDocument& document = Resources::Current().Document(path);
        result.file = document.file;
        const Value root(document.root, document.file);
        AddObject(root, -1);
        // Without a `name` of its own, the root is called after the last part of the path:
        // `ui/Button` gives `Button`, and a path without a slash is taken whole. This also
        // replaces a name that came in by `from`.
        if (!root.Find("name")) nodes.front().name = path.substr(path.rfind('/') + 1);
        return std::move(result);
    }

    void AddObject(const Value& description, int parent) {
        // Taken before anything is appended, so it is the index of the new object, or of the
        // nested template's root.
        const int index = static_cast<int>(nodes.size());
        if (const auto from = description.Find("from")) {
            Nest(*from);
        } else {
            nodes.emplace_back();
        }
        // `Nest` marks its copies as not own and gives their root a meaningless parent. Both are
        // put right here for the root, which counts as written in this file.
        nodes[index].own = true;
        nodes[index].parent = parent;
        if (parent >= 0) nodes[parent].children.push_back(index);
        Apply(description, index);
    }

    /// Appends a copy of the objects of the template that `from` names.
    void Nest(const Value& from) {
        Resources::Current().RequireDocument(from);
        // Walks from this compiler out to the first one. If A nests B and B nests A, the inner B
        // finds A still open and fails; without this, loading would never end.
        for (const Compiler* open = this; open; open = open->outer) {
            if (open->path == from.Text()) from.Fail("the template '{}' contains itself", from.Text());
        }
        const Blueprint& nested = Load(from.Text(), this);
        const int offset = static_cast<int>(nodes.size());
        const auto shift = [&](Written& written) {
            // Only values written in the nested file itself lack a source; those from deeper
            // templates keep theirs. Offsets add up: a template at 2 inside one that is placed at
            // 5 begins at 7. `Written::node` stays as it is, since it counts within the source.
            if (!written.source) written.source = &nested;
            written.offset += offset;
        };
        // Each node is copied, because the nested blueprint is cached and other templates may nest
        // it too.
        for (Node node : nested.nodes) {
            node.own = false;
            node.parent += offset;
            for (int& child : node.children) child += offset;
            for (Exposure& exposure : node.exposures) exposure.node += offset;
            for (ComponentPlan& plan : node.components) {
                shift(plan.lastMention);
                for (Assignment& assignment : plan.assignments) shift(assignment.written);
            }
            nodes.push_back(std::move(node));
        }
    }

    void Apply(const Value& description, int node) {
        for (const Value& entry : description.Entries()) {
            const std::string& key = entry.Key();
            if (key == "from" || key == "exposes" || key == "overrides") continue;
            // A capital first letter marks a component; any other key belongs to the object or is
            // one that it exposes.
            if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) {
                ApplyComponent(entry, node);
            } else {
                SetKey(node, key, entry, node);
            }
        }
        // These name children, so they wait until all are there.
        if (const auto overrides = description.Find("overrides")) {
            for (const Value& entry : overrides->Entries()) {
                if (entry.Find("from")) entry.Fail("an override cannot change 'from'");
                // The leading `./` keeps the search below this object, so an override cannot reach
                // a namesake elsewhere in the tree.
                Apply(entry, result.Resolve(node, "./" + entry.Key(), entry));
            }
        }
        if (const auto exposes = description.Find("exposes")) {
            for (const Value& entry : exposes->Entries()) Expose(entry, node);
        }
    }

    void ApplyComponent(const Value& entry, int node) {
        const ComponentType* type = ComponentRegistry::Current().Find(entry.Key());
        if (!type) entry.Fail("unknown component '{}'", entry.Key());
        // A component that came in by `from` keeps its plan, and the fields written here are added
        // to it. A new plan notes this entry as its last mention, so that it has one even when no
        // field follows.
        if (!FindPlan(node, type)) nodes[node].components.push_back({type, Here(entry, node)});
        for (const Value& field : entry.Entries()) SetField(*FindPlan(node, type), field.Key(), field, node);
    }

    static void SetField(ComponentPlan& plan, std::string_view name, const Value& value, int writer) {
        // The switch is kept in the plan, since `Assemble` sets it without reading any assignment.
        if (name == "enabled") return Read(value, plan.enabled);

        const Description::Field* field = &plan.type->description->FieldNamed(name, value);
        // A map changes only the entries that it names; anything else replaces what was there.
        if (!value.IsMap()) std::erase_if(plan.assignments, [field](const auto& old) { return old.field == field; });
        // Order matters: `Fill` reads assignments from first to last, so a map is applied on top
        // of what stood before it.
        plan.assignments.push_back({field, Here(value, writer)});
        plan.lastMention = Here(value, writer);
    }

    void SetKey(int index, std::string_view key, const Value& value, int writer) {
        Node& node = nodes[index];
        if (key == "name") return Read(value, node.name);
        if (key == "tag") return Read(value, node.tag);
        if (key == "layer") return Read(value, node.layer);
        if (key == "at") return Read(value, node.position);
        if (key == "angle") return Read(value, node.angle);
        if (key == "scale") return Read(value, node.scale);
        if (key == "z") return Read(value, node.z);
        if (key == "mirrored") return Read(value, node.mirrored);
        if (key == "active") return Read(value, node.active);
        if (key == "children") {
            for (const Value& child : value.Items()) AddObject(child, index);
            // Adding children can move `nodes`, and `node` must not be used after that.
            return;
        }

        // A key that is not built in has to be an exposed one. The targets are copied, since
        // setting one, such as a child's `children`, can move the nodes and their exposures.
        std::vector<Exposure> targets = node.exposures;
        std::erase_if(targets, [key](const Exposure& exposure) { return exposure.name != key; });
        if (targets.empty()) value.Fail("unknown key '{}'", key);
        for (const Exposure& target : targets) {
            if (target.type) {
                // `writer` remains the object on which the value was written, so names in it are
                // looked up from there and not from the target.
                SetField(*FindPlan(target.node, target.type), target.key, value, writer);
            } else {
                // The target's key may itself be exposed by that object, in which case this goes
                // on to the next level.
                SetKey(target.node, target.key, value, writer);
            }
        }
    }

    // Records where an exposed key leads; a list gives one key several targets.
    // `Icon.Sprite.color` splits into the child `Icon`, the component `Sprite` and the field
    // `color`. With a single dot, `head` and `middle` are the same word.
    void Expose(const Value& entry, int node) {
        for (const Value& target : entry.IsList() ? entry.Items() : std::vector{entry}) {
            const std::string_view text = target.Text();
            const std::size_t first = text.find('.');
            const std::size_t last = text.rfind('.');
            if (first == std::string_view::npos) {
                target.Fail("expected Component.field, Child.Component.field or Child.key");
            }
            const std::string_view head = text.substr(0, first);
            const std::string_view middle = first == last ? head : text.substr(first + 1, last - first - 1);

            Exposure exposure{entry.Key(), node, ComponentRegistry::Current().Find(middle),
                              std::string(text.substr(last + 1))};
            // With a single dot, a component on this object comes first; otherwise the word names
            // a child and the rest is a key of that child.
            if (first != last || !FindPlan(node, exposure.type)) {
                exposure.node = result.Resolve(node, fmt::format("./{}", head), target);
                if (first == last) exposure.type = nullptr;
            }
            if (first != last && !FindPlan(exposure.node, exposure.type)) target.Fail("'{}' has no {}", head, middle);
            // Looked up for its failure alone, so a misspelt field is reported where it is
            // exposed. An object's key is not checked until a value is set through it.
            if (exposure.type && exposure.key != "enabled")
                exposure.type->description->FieldNamed(exposure.key, target);
            nodes[node].exposures.push_back(std::move(exposure));
        }
    }

    ComponentPlan* FindPlan(int node, const ComponentType* type) {
        const auto plan = std::ranges::find(nodes[node].components, type, &ComponentPlan::type);
        return plan == nodes[node].components.end() ? nullptr : &*plan;
    }

    // No source and no offset mean this file; `Nest` fills them in on its copies. The YAML node is
    // only pointed to, so the document has to outlive the blueprint.
    static Written Here(const Value& value, int node) { return {&value.Node(), nullptr, 0, node}; }

    std::string_view path;
    const Compiler* outer;
    Blueprint result;
    std::vector<Node>& nodes = result.nodes;
};

const Blueprint& Blueprint::Load(std::string_view path) {
    return Compiler::Load(path, nullptr);
}

}  // namespace engine
