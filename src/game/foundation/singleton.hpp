#pragma once

#include <mutex>

#include "engine/scene/scene.hpp"
#include "game/prelude.hpp"

namespace game {

/// The base of a game-wide service: `Globals::instance()->unlockAll`.
template <class T>
class Singleton : public Component {
public:
    /// The `T` in the scene, or else a new one that outlives scene loads. Empty once a `T` has been destroyed.
    static Ref<T> instance() {
        if (*applicationIsQuitting) {
            LogWarning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                FullTypeName<T>());
            return nullptr;
        }
        const std::scoped_lock lock(_lock);
        if (!*_instance) _instance = Ref<T>(FindOrCreate());
        return *_instance;
    }

protected:
    /// An override must call this one.
    void OnDestroyed() override { applicationIsQuitting = true; }

private:
    static T& FindOrCreate() {
        const std::vector<T*> found = FindAllInScene<T>();
        if (found.empty()) return Create();
        if (found.size() > 1) {
            LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
                "scene might fix it.");
        } else {
            LogInfo("[Singleton] Using instance already created: {}", found.front()->Object().Name());
        }
        return *found.front();
    }

    static T& Create() {
        SceneObject& holder = CreateObject(fmt::format("(singleton) {}", FullTypeName<T>()));
        holder.KeepAcrossScenes();
        LogInfo("[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive scene loads.",
                FullTypeName<T>(), holder.Name());
        return holder.Add<T>();
    }

    static inline PerRun<Ref<T>> _instance;
    static inline PerRun<bool> applicationIsQuitting;
    // Recursive, because a service may ask for itself while it is being created.
    static inline std::recursive_mutex _lock;
};

}  // namespace game
