#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.hpp"

namespace engine {

/// A class of component that templates can name.
struct ComponentType {
    const Description* description;
    std::unique_ptr<Component> (*make)();
    /// Whether a component is of this class or of one derived from it.
    bool (*includes)(const Component&);
};

class ComponentRegistry {
public:
    static ComponentRegistry& Current();

    /// Templates name each class without its namespace.
    template <class... Classes>
    void Add() {
        (Add(typeid(Classes), {&Schema<Classes>::Of(), &Make<Classes>, &IsA<Classes>}), ...);
    }

    const ComponentType* Find(std::string_view name) const;
    const Description::Operation* FindOperation(const Component& component, std::string_view name) const;

private:
    template <class T>
    static std::unique_ptr<Component> Make() {
        return MakeComponent<T>();
    }

    void Add(std::type_index id, const ComponentType& type);

    std::map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, const Description*> byClass;
};

}  // namespace engine
