#pragma once

#include <deque>

#include "game/prelude.hpp"

namespace game {

/// One kind of short-lived effect in the pool.
struct PrefabInstance {
    static void Describe(Schema<PrefabInstance>& schema);

    int poolSize = 0;
    /// Seconds until a copy goes back by itself.
    float lifeTime = 0;
    Template<> prefab;
    std::string prefabID;
};

/// Builds copies of effects ahead of play and lends them out. It grows when all copies of a kind are out.
class PrefabsFactory final : public Component {
public:
    static void Describe(Schema<PrefabsFactory>& schema);

    /// An active copy at the scene's root, for the caller to place and start. Null, with an error, for an unknown id.
    SceneObject* GetPrefab(const std::string& prefabID);
    void ReturnObject(const std::string& prefabID, SceneObject& copy);

    SceneObject& CreatePrefabItem(const PrefabInstance& entry);
    void SpawnNewPrefab(const std::string& prefabID);

private:
    void OnCreated() override;

    std::vector<Asset<PrefabInstance>> prefabs;
    std::map<std::string, std::deque<Ref<SceneObject>>> prefabsDictionary;
};

/// Takes a lent copy back to its pool when its time is up.
class PoolReturner final : public Component {
public:
    PoolReturner(PrefabsFactory& targetFactory, float lifeTime, std::string prefabID)
        : targetFactory(targetFactory), lifeTime(lifeTime), prefabID(std::move(prefabID)) {}

private:
    void OnEnabled() override { existingTime = 0; }
    void OnFrame() override;

    Ref<PrefabsFactory> targetFactory;
    float lifeTime;
    std::string prefabID;
    float existingTime = 0;
};

}  // namespace game
