#pragma once

#include "engine/scene/deep_child.hpp"
#include "game/prelude.hpp"

// Small operations on the engine's and the library's types, grouped by the type.

namespace game::TransformDeepChildExtension {

using engine::FindDeepChild;

}  // namespace game::TransformDeepChildExtension

namespace game::GetComponentFromChild {

template <class T>
T* GetComponentFromNamedChild(const SceneObject& object, std::string_view childName) {
    const SceneObject* child = TransformDeepChildExtension::FindDeepChild(object, childName);
    return child ? child->Find<T>() : nullptr;
}

}  // namespace game::GetComponentFromChild

namespace game::ComponentExtensions {

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    T* existing = object.Find<T>();
    return existing ? *existing : object.Add<T>();
}

}  // namespace game::ComponentExtensions

namespace game::ListExtension {

/// A copy of one element; an empty value when the list is empty.
template <class T>
T GetRandom(const std::vector<T>& list, Random& random = GameRandom()) {
    return list.empty() ? T() : random.Pick(list);
}

}  // namespace game::ListExtension

namespace game::GenericExtensions {

template <class T>
bool IsDefault(const T& value) {
    return value == T();
}

}  // namespace game::GenericExtensions

namespace game::Vector2Extension {

inline Vec2 ToVector2(Vec3 vector) {
    return {vector.x, vector.y};
}
inline Vec3 ToVector3(Vec2 vector) {
    return {vector, 0};
}
inline float GetRotation(Vec2 vector) {
    return AngleOf(vector);
}

}  // namespace game::Vector2Extension

namespace game::FloatExtension {

constexpr float Normalize01(float value, float min, float max) {
    return (value - min) / (max - min);
}
constexpr float NormalizeFrom01(float value, float toMin, float toMax) {
    return Lerp(toMin, toMax, value);
}

}  // namespace game::FloatExtension

namespace game::BoolExtension {

constexpr int ToInt(bool value) {
    return value ? 1 : 0;
}

}  // namespace game::BoolExtension

namespace game::ColorExtension {

constexpr Color GetWithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

}  // namespace game::ColorExtension
