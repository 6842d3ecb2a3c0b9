#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.hpp"

namespace engine {

/// Where a new object goes. What is not given stays as its template has it, relative to the parent.
struct Placement {
    SceneObject* parent = nullptr;
    /// In world space.
    std::optional<Vec2> position;
    std::optional<float> angle;
};

/// Builds a template in the scene and runs its created and enabled hooks. Throws a `DataError`, leaving nothing behind,
/// when the template is missing or broken.
SceneObject& Instantiate(std::string_view path, const Placement& placement = {});

/// A copy of the template that is not in the scene and runs no hooks, for reading its fields. Making it loads all that
/// the template needs, the templates that it refers to included. Throws a `DataError`.
const SceneObject& Prototype(std::string_view path);

namespace detail {
const SceneObject& PrototypeAt(const Value& mention);
}

/// A field that names a template whose root carries a `T`. The template is loaded and checked with its referrer, so
/// instantiating it later reads no file.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : path(std::move(path)) {}

    explicit operator bool() const { return !path.empty(); }
    const std::string& Path() const { return path; }
    const SceneObject& Prototype() const { return engine::Prototype(path); }

    T& Instantiate(const Placement& placement = {}) const {
        SceneObject& root = engine::Instantiate(path, placement);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return root;
        } else {
            return root.Get<T>();
        }
    }

private:
    std::string path;
};

template <class T>
void Read(const Value& value, Template<T>& result) {
    result = Template<T>(value.Text());
    if (!result) return;
    [[maybe_unused]] const SceneObject& root = detail::PrototypeAt(value);
    if constexpr (!std::is_same_v<T, SceneObject>) {
        if (!root.Find<T>()) value.Fail("the root of '{}' has no {}", value.Text(), TypeName<T>());
    }
}

}  // namespace engine
