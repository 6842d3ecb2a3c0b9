#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/pose.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

class Component;
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args);
namespace detail {
template <class T>
bool IsOfClass(const Component& component);
}  // namespace detail

/// What stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks into inactive objects.
enum class Inactive { Skip, Include };

/// A named place in the scene's tree that carries components. Made by `Instantiate` or `CreateObject`.
// Aligned so that what the physics reads of it fills two whole cache lines.
class alignas(64) SceneObject final : public Referable {
public:
    explicit SceneObject(std::string name);
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, for messages: "Level3/Guard/Beam".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);

    // Life.

    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, and so are all its ancestors.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// Destroys it and all below it at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// Whether it or an ancestor goes at the end of this frame.
    bool IsDoomed() const { return doomedObjects > 0 && IsWithinDoomed(); }
    /// Makes it a root that outlives scene loads.
    void KeepAcrossScenes();

    // Tree.

    SceneObject* Parent() const { return parent; }
    SceneObject& Root() { return parent ? parent->Root() : *this; }
    /// Copy this list before a loop that adds, moves or activates children.
    std::span<SceneObject* const> Children() const { return children; }
    /// Becomes the last child of `newParent`, or a root.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    void SetSiblingIndex(int index);
    void MoveToLastSibling();
    /// The child at a path of names, such as "Panel/Title".
    SceneObject* FindChild(std::string_view path) const;

    // Pose. Names without "Local" are in world space.

    Vec2 LocalPosition() const { return localPosition; }
    float LocalAngle() const { return localAngle; }
    Vec2 LocalScale() const { return localScale; }
    /// A half turn about y, after the scale and the angle.
    bool IsMirrored() const { return mirrored; }
    void SetLocalPosition(Vec2 value);
    void SetLocalAngle(float value);
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float value) { SetLocalScale(Vec2(value)); }
    void SetMirrored(bool value);

    const Pose& WorldPose() const { return poseIsStale ? RefreshPose() : worldPose; }
    Vec2 Position() const { return WorldPose().Position(); }
    float Angle() const { return WorldPose().Angle(); }
    void SetPosition(Vec2 value);
    void SetAngle(float value);
    void SetPositionAndAngle(Vec2 position, float angle);
    /// The same for a body that has worked out where its object goes, `axis` being the direction of `angle`: the pose
    /// in the world is kept as given, rather than worked out again from the parent's.
    void SetPositionAndAngle(Vec2 position, float angle, Vec2 axis);
    void Translate(Vec2 offset) { SetPosition(Position() + offset); }
    void Rotate(float degrees) { SetLocalAngle(localAngle + degrees); }
    /// Where the object's own x and y axes point, mirrors included.
    Vec2 Right() const { return Normalized(WorldPose().ApplyToVector({1, 0})); }
    Vec2 Up() const { return Normalized(WorldPose().ApplyToVector({0, 1})); }

    /// z only orders drawing: larger is further away.
    float LocalZ() const { return localZ; }
    void SetLocalZ(float value) { localZ = value; }
    float Z() const { return localZ + (parent ? parent->Z() : 0); }

    /// Changes whenever the world pose, the layer or the ancestry may have changed since `WorldPose()` was last read.
    std::uint32_t PoseVersion() const { return poseVersion; }
    /// Has every later move of this object, or of one above it, counted in `WatchedChanges`.
    void Watch() { watched = true; }
    /// Counts the moves of watched objects, every change of an object's activity, doom or components' enabling, and
    /// whatever else the watchers note: while it stands still, nothing that the physics follows has changed.
    static std::uint32_t WatchedChanges() { return watchedChanges; }
    static void NoteWatchedChange() { ++watchedChanges; }
    /// Draws it, and all below it, this far from where it is: how bodies move smoothly between physics steps.
    void SetDrawOffset(Vec2 position, float angle) { drawOffset = {position, angle}; }
    void ClearDrawOffset() { drawOffset.reset(); }
    Pose DrawnPose() const;

    // Components. `T` may be a base class or an interface.

    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (T* found = Cast<T>(*component)) return found;
        }
        return nullptr;
    }

    /// As `Find`, for a component that has to be there: throws when it is not.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissing(TypeName<T>());
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    /// On this object or below it, depth first.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* found = Find<T>()) return found;
        for (const SceneObject* child : children) {
            if (!child->activeSelf && inactive == Inactive::Skip) continue;
            if (T* found = child->FindInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        for (Component* component : ComponentsInTree(inactive)) {
            if (T* found = Cast<T>(*component)) all.push_back(found);
        }
        return all;
    }

    /// Adds a component. On an active object it is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(MakeComponent<T>(std::forward<Args>(args)...)));
    }

    /// In file order. Adding a component invalidates the span.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    /// Grows whenever a component that hears contacts is added anywhere.
    static std::uint32_t HearingComponentsAdded() { return hearingComponentsAdded; }
    /// Calls the operation of that name, which takes no arguments, on each component that has it. False if none has.
    bool Send(std::string_view operation);
    /// Stops the tweens of all its components.
    void StopTweens();

private:
    friend class Component;
    friend class Scene;
    friend class Blueprint;

    struct DrawOffset {
        Vec2 position;
        float angle;
    };

    template <class T>
    static T* Cast(Component& component) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return detail::IsOfClass<T>(component) && IsLive(component) ? static_cast<T*>(&component) : nullptr;
        } else {
            T* found = dynamic_cast<T*>(&component);
            return found && IsLive(component) ? found : nullptr;
        }
    }
    static bool IsLive(const Component& component);
    [[noreturn]] void ThrowMissing(std::string_view type) const;

    Component& Add(std::unique_ptr<Component> component);
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsInTree(Inactive inactive) const;
    void CollectComponents(std::vector<Component*>& into, Inactive inactive) const;
    void Link(SceneObject* newParent);
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    float LocalAngleFor(float worldAngle) const;
    float LocalAngleFor(float worldAngle, const Pose& above) const;
    void MarkMoved();
    const Pose& RefreshPose() const;

    // The physics reads and writes these for each body in each step: they come first, in two cache lines.
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    Vec2 localPosition{};
    Vec2 localScale{1, 1};
    float localAngle = 0;
    float localZ = 0;
    bool mirrored = false;
    mutable bool poseIsStale = true;
    bool watched = false;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    bool persistent = false;
    mutable Pose worldPose;
    std::uint32_t poseVersion = 0;
    std::optional<DrawOffset> drawOffset;
    Layer layer = Layer::Default;

    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;

    bool IsWithinDoomed() const { return doomed || (parent && parent->IsWithinDoomed()); }
    void Doom();

    /// Of the objects that exist; most frames have none, which spares the physics a walk up every body's parents.
    static inline int doomedObjects = 0;
    static inline std::uint32_t hearingComponentsAdded = 0;
    static inline std::uint32_t watchedChanges = 0;
};

/// In a template a reference is the name of an object; a `Ref` to a component takes it from that object.
void Read(const Value& value, Ref<SceneObject>& reference);

}  // namespace engine
