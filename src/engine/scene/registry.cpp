/*
 * Keeps component classes under two keys, filled together: the name, for templates, and the C++
 * type, for finding an operation on a live component.
 */
#include "engine/scene/registry.hpp"

#include <stdexcept>

#include "engine/scene/runtime.hpp"

namespace engine {

ComponentRegistry& ComponentRegistry::Current() {
    return Runtime::Current().Registry();
}

void ComponentRegistry::Add(std::type_index id, const ComponentType& type) {
    // The key is a view of the class name, so that text must outlive the registry.
    if (!byName.emplace(type.description->className, type).second) {
        throw std::logic_error(fmt::format("Two components are registered as {}", type.description->className));
    }
    byClass.emplace(id, type.description);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second;
}

const Description::Operation* ComponentRegistry::FindOperation(const Component& component,
                                                               std::string_view name) const {
    // Matches the exact class: an unregistered subclass of a registered one finds nothing.
    const auto found = byClass.find(typeid(component));
    return found == byClass.end() ? nullptr : found->second->FindOperation(name);
}

}  // namespace engine
