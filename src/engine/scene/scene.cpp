/*
 * Owns the objects of the scene, calls their components' hooks and replaces one scene by the next.
 * Components are also listed by class and by hook as raw pointers, so destruction has two stages:
 * doomed objects are first retired, with their hooks run, and only afterwards cleared from the
 * lists and freed. A scene change is merely noted when asked for and carried out by
 * `LoadRequested`.
 */
#include "engine/scene/scene.hpp"

#include "engine/scene/blueprint.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

// A second request before the change happens replaces the first.
void LoadScene(std::string_view name) {
    Scene::Current().requested = name;
}

const std::string& SceneName() {
    return Scene::Current().name;
}

bool IsSceneUnloading() {
    return Scene::Current().unloading;
}

Event<const std::string&, const std::string&>& SceneChanged() {
    return Scene::Current().changed;
}

SceneObject& CreateObject(std::string name, const Placement& placement) {
    ObjectTree tree;
    tree.push_back(std::make_unique<SceneObject>(std::move(name)));
    return Scene::Current().Adopt(std::move(tree), placement);
}

Scene& Scene::Current() {
    return Runtime::Current().CurrentScene();
}

// Activity is refreshed last, so whatever that sets off finds the object listed, linked and
// placed. The reference to the root stays valid because only the owning pointers move.
SceneObject& Scene::Adopt(ObjectTree tree, const Placement& placement) {
    SceneObject& root = *tree.front();
    TakeIn(tree);
    root.Link(placement.parent);
    if (placement.position) root.SetPosition(*placement.position);
    if (placement.angle) root.SetAngle(*placement.angle);
    root.RefreshActivity();
    return root;
}

void Scene::TakeIn(ObjectTree& tree) {
    for (auto& object : tree) {
        for (const auto& component : object->components) Enlist(*component);
        objects.push_back(std::move(object));
    }
}

// Remembers for each exact class which lists it belongs to, so `includes` is asked only for the
// first component of a class. The lists are held by address, so `classLists` must not move its
// elements.
void Scene::Enlist(Component& component) {
    const auto [entry, isNew] = listsOfClass.try_emplace(typeid(component));
    if (isNew) {
        for (auto& [type, list] : classLists) {
            if (list.includes(component)) entry->second.push_back(&list);
        }
    }
    for (ClassList* list : entry->second) list->members.push_back(&component);
}

const std::vector<Component*>& Scene::ComponentsOfClass(std::type_index type, bool (*includes)(const Component&)) {
    const auto [entry, isNew] = classLists.try_emplace(type, ClassList{includes});
    if (isNew) {
        // The remembered lists do not know the new one; `Enlist` works them out again as
        // components arrive. Those already present are collected here, once.
        listsOfClass.clear();
        for (const auto& object : objects) {
            for (const auto& component : object->components) {
                if (includes(*component)) entry->second.members.push_back(component.get());
            }
        }
    }
    return entry->second.members;
}

// A hook may get here again while a pass is running. The inner pass starts from the front,
// `hadFirstFrame` keeps hooks from running twice, and restoring the old flag keeps the outer pass
// marked as running.
void Scene::RunFirstFrames() {
    const bool wasRunning = std::exchange(runningFirstFrames, true);
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {  // NOLINT(modernize-loop-convert): hooks add more
        if (Component* component = awaitingFirstFrame[i].Get()) RunFirstFrame(*component);
    }
    awaitingFirstFrame.clear();
    runningFirstFrames = wasRunning;
}

void Scene::RunFirstFrame(Component& component) {
    // A component that is not running is left unmarked, so it can still have its first frame
    // later.
    if (!component.running || std::exchange(component.hadFirstFrame, true)) return;
    for (auto* list : {&physicsStepList, &frameList, &lateFrameList}) list->push_back(&component);
    component.Guard([&component] { component.OnFirstFrame(); });
}

// During a pass, components get their first frame at once instead of waiting for their turn;
// outside a pass this does nothing.
void Scene::CatchUpFirstFrame(SceneObject& object) {
    if (!runningFirstFrames) return;
    // By index: a first frame may add components.
    for (std::size_t i = 0; i < object.components.size(); ++i) RunFirstFrame(*object.components[i]);
}

// Calls the hook and compacts the list in the same pass. If B of A, B, C no longer wants the hook,
// C moves to index 1 and the list shrinks to two. The flag is read after the call, so a component
// that clears it in its hook is dropped immediately.
void Scene::RunHook(std::vector<Component*>& list, void (Component::*hook)(), bool Component::*wanted) {
    RunFirstFrames();
    std::size_t kept = 0;
    for (Component* component : list) {
        if (component->running) component->Guard([&] { (component->*hook)(); });
        if (component->*wanted) list[kept++] = component;
    }
    list.resize(kept);
}

void Scene::Notify(void (Component::*hook)(bool), bool value) {
    // Collected beforehand, because a hook may create objects and so disturb a loop over
    // `objects`.
    std::vector<Component*> present;
    for (const auto& object : objects) {
        for (const auto& component : object->components) present.push_back(component.get());
    }
    for (Component* component : present) {
        if (component->running) component->Guard([&] { (component->*hook)(value); });
    }
}

void Scene::DestroyDoomed() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;
    // The hooks may doom more.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Takes the whole batch out, so that hooks add to a fresh list and not to the one being
        // walked. A reference whose target is gone by now is skipped.
        for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
            if (Component* component = doomed.Get()) {
                component->BeginDestruction();
                component->FinishDestruction();
            }
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            if (object) Retire(*object);
        }
    }
    FreeRetired();
}

void Scene::Retire(SceneObject& object) {
    object.Doom();
    // Parents go first, so their hooks can still use, or rescue, their children. Hooks may add to either list.
    for (std::size_t retired = 0; retired < object.components.size() || !object.children.empty();) {
        // The count is fixed for each round. If a hook adds a third component to two, the round
        // finishes 0 and 1, and the next one handles 2. Every component of a round begins its
        // destruction before the first one finishes.
        const std::size_t count = object.components.size();
        for (std::size_t i = retired; i < count; ++i) object.components[i]->BeginDestruction();
        for (; retired < count; ++retired) object.components[retired]->FinishDestruction();
        while (!object.children.empty()) Retire(*object.children.front());
    }
    // Also takes the object out of its parent's children, which is what lets the parent's loop
    // end.
    object.Link(nullptr);
    object.active = false;
    object.Expire();
}

// The order matters: the lists hold raw pointers that are read to see what has expired, so they
// are cleaned before the owning objects and components are freed.
void Scene::FreeRetired() {
    Runtime::Current().Tasks().Sweep();
    const auto isGone = [](const auto& component) { return component->HasExpired(); };
    for (auto* list : {&physicsStepList, &frameList, &lateFrameList}) std::erase_if(*list, isGone);
    for (auto& [type, list] : classLists) std::erase_if(list.members, isGone);
    std::erase_if(objects, [](const auto& object) { return object->HasExpired(); });
    for (const auto& object : objects) std::erase_if(object->components, isGone);
}

void Scene::Unload() {
    unloading = true;
    // Repeats until a pass finds no root to destroy, since destruction hooks may create new
    // objects. Children go or stay with their root, whatever their own `persistent` says.
    for (bool foundAny = true; std::exchange(foundAny, false);) {
        for (const auto& object : objects) {
            if (object->parent || object->persistent) continue;
            object->Destroy();
            foundAny = true;
        }
        DestroyDoomed();
    }
    unloading = false;
}

void Scene::LoadRequested(const std::function<void()>& whileEmpty) {
    if (!requested) return;
    // Taken out before the build, so a scene that fails to load is not tried again in every frame.
    const std::string next = *std::exchange(requested, std::nullopt);
    // Built first: a broken scene throws and leaves the present one in place.
    ObjectTree tree = Blueprint::Load("Scenes/" + next).Build();
    Unload();
    whileEmpty();
    const std::string previous = std::exchange(name, next);

    // The file's root only holds the scene's roots together, unless it has components of its own.
    SceneObject& holder = *tree.front();
    TakeIn(tree);
    // Activity is worked out while the roots still hang on the holder, but the components are
    // refreshed only after the roots are detached, so they see the final tree.
    std::vector<Component*> activated;
    holder.PropagateActivity(activated);
    while (!holder.children.empty()) holder.children.front()->Link(nullptr);
    for (Component* component : activated) component->Refresh();
    changed.Raise(previous, name);
}

// `Unload` spares persistent roots and resets the flag, so the flag is set again for the rest. The
// last object may be a child, hence the way through its root; each round frees at least one tree.
void Scene::DestroyEverything() {
    Unload();
    unloading = true;
    while (!objects.empty()) {
        objects.back()->Root().Destroy();
        DestroyDoomed();
    }
}

}  // namespace engine
