/*
 * Turns the entries of an event's list into calls. The reader splits each path from the right into
 * operation, component and object, then picks the operation and binds it to its target. Names and
 * argument types are checked while reading, so a mistake shows up at load and not when the event
 * fires. A finished call holds a `Ref` to its target and does nothing once that is gone.
 */
#include "engine/scene/wired_event.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

/// Reads one entry: "[Object.[Component.]]Operation", alone or as the key of its constant.
class WireReader {
public:
    WireReader(const Value& entry, const std::type_info& passedArguments)
        : entry(entry), passedArguments(passedArguments) {
        if (entry.IsMap()) {
            if (entry.Entries().size() != 1) entry.Fail("expected one operation with its argument");
            // The copy outlives the temporary list because it points at the node. `name` and
            // `className` are views of the text in that node, so they stay valid too.
            constant = entry.Entries().front();
        }
        std::string_view path = constant ? constant->Key() : entry.Text();
        // "Door/Hinge.Spring.Open" gives the name "Open", the class "Spring" and the object path
        // "Door/Hinge". A bare "Open" leaves both others empty.
        name = TakeLast(path);
        if (HasName(path)) className = TakeLast(path);
        object = &entry.ObjectAt(path);
    }

    Wire Read() const { return {std::string(name), MakeCall()}; }

private:
    using Call = std::function<void(const void*)>;

    /// Whether `path` ends in ".Name", as against being an object's path, which may hold "..".
    static bool HasName(std::string_view path) {
        const std::size_t dot = path.rfind('.');
        // In "../Door" the last dot is followed by a slash, and in ".." by nothing, so neither is
        // taken for a component name.
        return dot != std::string_view::npos && dot + 1 < path.size() && path[dot + 1] != '/';
    }

    static std::string_view TakeLast(std::string_view& path) {
        const std::size_t dot = path.rfind('.');
        // Without a dot, npos + 1 wraps round to 0 and the whole text is returned.
        const std::string_view last = path.substr(dot + 1);
        path = dot == std::string_view::npos ? "" : path.substr(0, dot);
        return last;
    }

    Call MakeCall() const {
        const ComponentRegistry& registry = ComponentRegistry::Current();
        const ComponentType* type = registry.Find(className);
        if (!className.empty() && !type) entry.Fail("unknown component '{}'", className);

        Call call;
        for (const auto& component : object->Components()) {
            if (type && !type->includes(*component)) continue;
            // Handled ahead of the registered operations, and for the first component of the
            // class; further ones are not looked at.
            if (type && name == "SetEnabled") return Switch(Ref(*component), &Component::SetEnabled);
            const Description::Operation* operation = registry.FindOperation(*component, name);
            if (!operation) continue;
            if (call) entry.Fail("several components of '{}' have '{}': name one", object->Name(), name);
            call = Bind(*component, *operation);
        }
        // A component's own operation goes before the built-in ones, so one registered as
        // "Destroy" is called instead of destroying the object.
        if (call) return call;
        if (!type && name == "SetActive") return Switch(Ref(object), &SceneObject::SetActive);
        if (!type && name == "Destroy") {
            return [target = Ref(object)](const void*) {
                if (target) target->Destroy();
            };
        }
        entry.Fail("'{}' has no operation '{}'", object->Name(), name);
    }

    // A constant is converted once, here, and shared by all later calls. An operation without
    // arguments gets an empty pack, whatever the event passes. Otherwise `pack` stays null and the
    // event's own arguments are handed on, so their type must match exactly.
    Call Bind(Component& component, const Description::Operation& operation) const {
        std::shared_ptr<const void> pack;
        if (constant) {
            if (!operation.readArguments) entry.Fail("'{}' takes no constant", name);
            pack = operation.readArguments(*constant);
        } else if (!operation.TakesArguments()) {
            pack = std::make_shared<ArgumentPack<>>();
        } else if (*operation.arguments != passedArguments) {
            entry.Fail("'{}' needs an argument that this event does not pass", name);
        }
        // `operation` is captured by reference, so the description that holds it must outlive the
        // wire.
        return [target = Ref(component), &operation, pack](const void* passed) {
            if (!target) return;
            Scene::Current().CatchUpFirstFrame(target->Object());
            operation.call(*target, pack ? pack.get() : passed);
        };
    }

    template <class Target>
    Call Switch(Ref<Target> target, void (Target::*set)(bool)) const {
        // This check is what makes the cast in the call below valid: without a constant, the event
        // must pass exactly one bool.
        if (!constant && passedArguments != typeid(ArgumentPack<bool>)) entry.Fail("'{}' needs true or false", name);
        // Read as an optional so that a key with nothing after it yields no value and is reported
        // by the next line.
        const auto fixed = constant ? constant->As<std::optional<bool>>() : std::nullopt;
        if (constant && !fixed) entry.Fail("'{}' needs true or false", name);
        return [target, set, fixed](const void* passed) {
            if (target) (*target.*set)(fixed ? *fixed : std::get<0>(*static_cast<const ArgumentPack<bool>*>(passed)));
        };
    }

    // A reference, so the reader must not outlive the entry; `ReadWires` uses it up within one
    // expression.
    const Value& entry;
    const std::type_info& passedArguments;
    std::optional<Value> constant;
    std::string_view name;
    std::string_view className;
    SceneObject* object;
};

}  // namespace

std::vector<Wire> ReadWires(const Value& value, const std::type_info& passedArguments) {
    std::vector<Wire> wires;
    for (const Value& entry : value.Items()) wires.push_back(WireReader(entry, passedArguments).Read());
    return wires;
}

}  // namespace engine
