#pragma once

#include <memory>
#include <vector>

#include "engine/core/per_run.hpp"

namespace platform {
struct Platform;
}

namespace engine {

class ComponentRegistry;
class InputQueue;
class Resources;
class Scene;
class Scheduler;

/// A part of the engine with work of its own in every frame, such as physics. Its hooks are in the order of a frame.
class System {
public:
    virtual ~System() = default;

    /// Between two scenes, when only the objects kept across scenes are left.
    virtual void OnSceneUnloaded() {}
    virtual void BeginFrame() {}
    /// After the components' `OnPhysicsStep`.
    virtual void StepPhysics() {}
    /// Before the components' `OnFrame`.
    virtual void HandleInput() {}
    /// After routines and tweens, before the components' `OnLateFrame`.
    virtual void Animate() {}
    /// When the destroyed objects are gone; drawing follows.
    virtual void EndFrame() {}
    virtual void OnPause(bool /*paused*/) {}
};

/// One run of the game. At most one exists at a time; destroying it destroys every object and resets all statics.
class Runtime {
public:
    explicit Runtime(platform::Platform& platform);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();

    /// Systems run in the order in which they were added, and outlive every object.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        instanceOf<T> = system.get();
        return static_cast<T&>(*systems.emplace_back(std::move(system)));
    }

    /// Simulates one frame of that real length. Drawing is separate and changes nothing.
    void RunFrame(double seconds);
    /// While paused, frames pass only real time.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    void SetFocused(bool value);

    platform::Platform& Platform() const { return platform; }
    Resources& Assets() const { return *resources; }
    ComponentRegistry& Registry() const { return *registry; }
    InputQueue& Inputs() const { return *inputs; }
    Scheduler& Tasks() const { return *scheduler; }
    Scene& CurrentScene() const { return *scene; }

private:
    template <class T>
    friend T& SystemOf();

    template <class T>
    static inline PerRun<T*> instanceOf;

    void AdvanceTime(double seconds);
    void StepPhysics();
    void RunSystems(void (System::*hook)());

    platform::Platform& platform;
    std::vector<std::unique_ptr<System>> systems;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<ComponentRegistry> registry;
    std::unique_ptr<InputQueue> inputs;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Scene> scene;
    bool paused = false;
    bool focused = true;
    double pausedSeconds = 0;
};

/// The running system of that class.
template <class T>
T& SystemOf() {
    return **Runtime::instanceOf<T>;
}

platform::Platform& CurrentPlatform();

}  // namespace engine
