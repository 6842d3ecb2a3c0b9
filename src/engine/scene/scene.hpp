#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/template.hpp"

namespace engine {

/// Replaces the scene with the template "Scenes/<name>" before the next frame. Of several calls, the last one counts.
void LoadScene(std::string_view name);
const std::string& SceneName();
/// True while objects are being destroyed because their scene, or the run, is ending.
bool IsSceneUnloading();
/// Raised with the old and the new name once the new scene's objects are created.
Event<const std::string&, const std::string&>& SceneChanged();

/// An empty object, for what has nothing to put in a template.
SceneObject& CreateObject(std::string name, const Placement& placement = {});

/// Owns the live objects and calls their components' hooks. The runtime drives it; game code has no need of it.
class Scene {
public:
    static Scene& Current();

    /// Takes in a built tree, the root first, and activates it.
    SceneObject& Adopt(std::vector<std::unique_ptr<SceneObject>> tree, const Placement& placement);
    void Enlist(Component& component);
    void AwaitFirstFrame(Component& component) { awaitingFirstFrame.emplace_back(component); }
    void Doom(SceneObject& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }

    void RunFirstFrames();
    /// Called into by another component's first frame, an object has its own first: what a level does as it starts
    /// must not hang on the order of the objects in its file.
    void CatchUpFirstFrame(SceneObject& object);
    void RunPhysicsStep() { RunHook(physicsStepList, &Component::OnPhysicsStep, &Component::wantsPhysicsStep); }
    void RunFrame() { RunHook(frameList, &Component::OnFrame, &Component::wantsFrame); }
    void RunLateFrame() { RunHook(lateFrameList, &Component::OnLateFrame, &Component::wantsLateFrame); }
    void NotifyPause(bool paused) { Notify(&Component::OnPause, paused); }
    void NotifyFocus(bool focused) { Notify(&Component::OnFocus, focused); }
    void DestroyDoomed();

    /// Replaces the scene if a load was asked for, and calls `whileEmpty` between the old one and the new.
    void LoadRequested(const std::function<void()>& whileEmpty);
    /// Destroys the scene, then the objects kept across scenes, youngest first.
    void DestroyEverything();

    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }
    const std::vector<Component*>& ComponentsOfClass(std::type_index type, bool (*includes)(const Component&));

private:
    friend void LoadScene(std::string_view name);
    friend const std::string& SceneName();
    friend bool IsSceneUnloading();
    friend Event<const std::string&, const std::string&>& SceneChanged();

    struct ClassList {
        bool (*includes)(const Component&);
        std::vector<Component*> members;
    };

    void TakeIn(std::vector<std::unique_ptr<SceneObject>>& tree);
    void RunFirstFrame(Component& component);
    void RunHook(std::vector<Component*>& list, void (Component::*hook)(), bool Component::*wanted);
    void Notify(void (Component::*hook)(bool), bool value);
    void Unload();
    void Retire(SceneObject& object);
    void FreeRetired();

    std::string name;
    std::optional<std::string> requested;
    bool unloading = false;
    Event<const std::string&, const std::string&> changed;

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Ref<Component>> awaitingFirstFrame;
    bool runningFirstFrames = false;
    std::vector<Component*> physicsStepList;
    std::vector<Component*> frameList;
    std::vector<Component*> lateFrameList;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

    std::unordered_map<std::type_index, ClassList> classLists;
    /// For each concrete class, the lists that its components belong in.
    std::unordered_map<std::type_index, std::vector<ClassList*>> listsOfClass;
};

}  // namespace engine
