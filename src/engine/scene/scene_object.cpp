/*
 * Keeps a tree of objects in which world poses are worked out late and activity is passed down at
 * once. The local setters only mark an object and all below it stale; the next `WorldPose()` then
 * refreshes it from its parent's. A change of activity or parent first walks the subtree and only
 * then lets the affected components react. `Destroy` marks the object and queues it with the
 * current `Scene`, which owns the objects, while `parent` and `children` are plain pointers.
 */
#include "engine/scene/scene_object.hpp"

#include <deque>
#include <stdexcept>

#include "engine/scene/component.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

/// Owns the wait of `DestroyAfter`, so that it does not depend on any other component.
class Fuse final : public Component {};

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    if (doomed) --doomedObjects;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayer(Layer value) {
    layer = value;
    // The layer is no part of the pose, but `PoseVersion` has to tell of its changes too, and this
    // is what raises it.
    MarkMoved();
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Activity changes in play (switches, electric walls), and the hooks below may change it again: each depth of
    // that nesting keeps its list from one change to the next, so that a change needs no memory of its own.
    static std::deque<std::vector<Component*>> lists;
    static std::size_t depth = 0;
    // A hook that changes activity again comes in here one depth further and fills the next list,
    // while the loop below still walks its own. A deque keeps references to its elements valid
    // when it grows at the end; a vector would not.
    if (lists.size() == depth) lists.emplace_back();
    std::vector<Component*>& affected = lists[depth];
    affected.clear();
    PropagateActivity(affected);
    if (affected.empty()) return;
    ++depth;
    const struct Leave {
        // A destructor, so that the depth also falls back when a hook throws.
        ~Leave() { --depth; }
    } leave;
    if (!active) {
        Runtime::Current().Tasks().StopIf(
            [](const Task& task) { return task.Is(Task::Kind::Routine) && !task.Owner().Object().IsActive(); });
    }
    // The hooks run only now, when the whole tree is in its new state.
    for (Component* component : affected) component->Refresh();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    // Reads the parent's `active`, so a parent has to be settled before its children.
    const bool shouldBeActive = activeSelf && (!parent || parent->active) && !HasExpired();
    // When the result stays the same, nothing changes for the children either: switching on a
    // parent stops at a child that is itself switched off, and leaves all below that child alone.
    if (std::exchange(active, shouldBeActive) == shouldBeActive) return;
    ++watchedChanges;
    for (const auto& component : components) affected.push_back(component.get());
    for (SceneObject* child : children) child->PropagateActivity(affected);
}

void SceneObject::Destroy() {
    if (doomed) return;
    Doom();
    Scene::Current().Doom(*this);
}

void SceneObject::Doom() {
    // Counted once per object however often it is doomed, since the destructor takes off only one.
    if (!std::exchange(doomed, true)) ++doomedObjects;
    ++watchedChanges;
}

void SceneObject::DestroyAfter(float seconds) {
    // Each call adds a `Fuse` of its own, so a second call neither puts off nor replaces the
    // first.
    Add<Fuse>().CallAfter(seconds, [this] { Destroy(); });
}

void SceneObject::DestroyChildren() {
    // `Destroy` only marks and queues, so the list does not change under the loop.
    for (SceneObject* child : children) child->Destroy();
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    persistent = true;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    // Checked before anything is changed. A loop in the tree would send every walk up the parents,
    // such as `Path`, round without end.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");

    // Read before `Link`, after which both would be worked out from the new parent.
    const Pose before = WorldPose();
    const float z = Z();
    Link(newParent);
    if (keep == Keep::WorldPose) {
        const Vec2 inherited = (parent ? parent->WorldPose().Scale() : Vec2(1)) * Vec2(mirrored ? -1 : 1, 1);
        // Dividing by the inherited scale undoes what the parent and the own mirroring will
        // multiply in: a world scale of 2 below a parent of scale 4 becomes 0.5. With a zero in
        // either axis there is no such scale, and the local one stays. No setter is needed, as
        // `Link` has already marked the pose stale.
        if (inherited.x != 0 && inherited.y != 0) localScale = before.Scale() / inherited;
        localZ = z - (parent ? parent->Z() : 0);
        SetPositionAndAngle(before.Position(), before.Angle());
    }
    RefreshActivity();
}

void SceneObject::Link(SceneObject* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    MarkMoved();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts without the object itself: in A, B, C, moving A to 2 gives B, C, A. A
    // negative index means the front, one too large the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::MoveToLastSibling() {
    // Linking to the same parent takes the object out of the list and appends it again.
    Link(parent);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Only the first child of a name is followed: if the rest of the path is not below it, a later
    // sibling of the same name is not tried.
    const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
    if (child == children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

void SceneObject::SetLocalPosition(Vec2 value) {
    if (std::exchange(localPosition, value) != value) MarkMoved();
}

void SceneObject::SetLocalAngle(float value) {
    if (std::exchange(localAngle, value) != value) MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 value) {
    if (std::exchange(localScale, value) != value) MarkMoved();
}

void SceneObject::SetMirrored(bool value) {
    if (std::exchange(mirrored, value) != value) MarkMoved();
}

void SceneObject::SetPosition(Vec2 value) {
    SetLocalPosition(parent ? parent->WorldPose().Unapply(value) : value);
}

void SceneObject::SetAngle(float value) {
    SetLocalAngle(LocalAngleFor(value));
}

void SceneObject::SetPositionAndAngle(Vec2 position, float angle) {
    // Moving this object leaves its parent's pose as it is, so both come from the one reading of it.
    static const Pose ROOT;
    const Pose& above = parent ? parent->WorldPose() : ROOT;
    SetLocalPosition(parent ? above.Unapply(position) : position);
    SetLocalAngle(LocalAngleFor(angle, above));
}

void SceneObject::SetPositionAndAngle(Vec2 position, float angle, Vec2 axis) {
    SetPositionAndAngle(position, angle);
    // Still fresh means that neither local value changed, so the world pose stands.
    if (!poseIsStale) return;
    const Vec2 above = parent ? parent->WorldPose().Scale() : Vec2(1, 1);
    const float side = mirrored ? -1 : 1;
    worldPose = Pose(position, angle, axis, above * Vec2(side * localScale.x, localScale.y));
    // The children stay stale and will work out theirs from this pose.
    poseIsStale = false;
}

float SceneObject::LocalAngleFor(float worldAngle) const {
    static const Pose ROOT;
    return LocalAngleFor(worldAngle, parent ? parent->WorldPose() : ROOT);
}

float SceneObject::LocalAngleFor(float worldAngle, const Pose& above) const {
    const float turn = worldAngle - above.Angle();
    // `RefreshPose` negates the angle of a mirrored object, and a mirrored parent reverses turns
    // below it; two mirrors cancel out. For 50 degrees below a parent at 30 the local angle is 20,
    // or -20 if just one of them is mirrored.
    return above.IsMirrored() != mirrored ? -turn : turn;
}

void SceneObject::MarkMoved() {
    // A stale object has only stale objects below it, and their versions have changed already.
    if (std::exchange(poseIsStale, true)) return;
    ++poseVersion;
    if (watched) ++watchedChanges;
    for (SceneObject* child : children) child->MarkMoved();
}

const Pose& SceneObject::RefreshPose() const {
    const float side = mirrored ? -1 : 1;
    const Pose local(localPosition, side * localAngle, {side * localScale.x, localScale.y});
    // Asking the parent refreshes it first, so a fresh object never hangs below a stale one, which
    // `MarkMoved` relies on.
    worldPose = parent ? parent->WorldPose() * local : local;
    poseIsStale = false;
    return worldPose;
}

Pose SceneObject::DrawnPose() const {
    // The nearest offset counts, the object's own first; those further up are not added.
    const SceneObject* carrier = this;
    while (carrier && !carrier->drawOffset) carrier = carrier->parent;
    if (!carrier) return WorldPose();

    const auto [shift, turn] = *carrier->drawOffset;
    const Vec2 pivot = carrier->Position();
    // Turns about the carrier, not about the object: with the carrier at (10, 0), a shift of (1,
    // 0) and a half turn, an object at (12, 0) is drawn at (9, 0).
    return {pivot + shift + Rotated(Position() - pivot, turn), Angle() + turn, WorldPose().Scale()};
}

bool SceneObject::IsLive(const Component& component) {
    return !component.HasExpired();
}

void SceneObject::ThrowMissing(std::string_view type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), type));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    if (component->HearsContacts()) {
        ++hearingComponentsAdded;
        // The physics notes in each fixture whether anyone hears its contacts.
        if (watched) NoteWatchedChange();
    }
    // The list may move its pointers as it grows, but the component stays where it is, so the
    // reference holds.
    return *components.emplace_back(std::move(component));
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    Scene::Current().Enlist(added);
    // Comes last, because hooks may run here and need the component attached and enlisted.
    added.Refresh();
    return added;
}

std::vector<Component*> SceneObject::ComponentsInTree(Inactive inactive) const {
    std::vector<Component*> all;
    CollectComponents(all, inactive);
    return all;
}

void SceneObject::CollectComponents(std::vector<Component*>& into, Inactive inactive) const {
    for (const auto& component : components) into.push_back(component.get());
    for (const SceneObject* child : children) {
        // Asks for `activeSelf`, not `active`, so a search that starts in an inactive tree still
        // finds what is switched on within it. The starting object is not asked at all.
        if (child->activeSelf || inactive == Inactive::Include) child->CollectComponents(into, inactive);
    }
}

bool SceneObject::Send(std::string_view operation) {
    bool received = false;
    // By index, because an operation may add components.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Component& component = *components[i];
        const Description::Operation* found = ComponentRegistry::Current().FindOperation(component, operation);
        if (!found || found->TakesArguments() || !IsLive(component)) continue;
        received = true;
        const ArgumentPack<> none;
        component.Guard([&] { found->call(component, &none); });
    }
    return received;
}

void SceneObject::StopTweens() {
    // Compares the owner's object, so tweens of children go on.
    Runtime::Current().Tasks().StopIf(
        [this](const Task& task) { return task.Is(Task::Kind::Tween) && &task.Owner().Object() == this; });
}

void Read(const Value& value, Ref<SceneObject>& reference) {
    reference = value.IsNull() ? nullptr : &value.ObjectAt(value.Text());
}

}  // namespace engine
