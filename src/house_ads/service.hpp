#pragma once

#include "engine/core/per_run.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/search.hpp"
#include "house_ads/prelude.hpp"

namespace QuarlowAdsManager {

/// The base of the library's managers: `HouseAdsManager::instance()->AppId()`.
template <class T>
class Service : public Component {
public:
    /// The `T` in the scene, or else a new one on an object of its own name that outlives scene loads.
    static Ref<T> instance() {
        if (!*stored) stored = Ref<T>(FindInScene<T>());
        if (!*stored) {
            SceneObject& holder = CreateObject(std::string(TypeName<T>()));
            holder.KeepAcrossScenes();
            stored = Ref<T>(holder.Add<T>());
        }
        return *stored;
    }

private:
    static inline PerRun<Ref<T>> stored;
};

}  // namespace QuarlowAdsManager
