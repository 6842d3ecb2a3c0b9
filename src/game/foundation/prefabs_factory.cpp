/*
 * Keeps a queue of inactive copies for each prefab id and lends them from the front. `OnCreated`
 * fills the queues; `GetPrefab` takes a copy, building one first if the queue is empty, and
 * activates it. The `PoolReturner` on the copy counts its active time and hands it back through
 * `ReturnObject` to the end of the queue.
 */
#include "game/foundation/prefabs_factory.hpp"

namespace game {
namespace {

constexpr Vec2 OUT_OF_SIGHT(-1000, -1000);

}  // namespace

void PrefabInstance::Describe(Schema<PrefabInstance>& schema) {
    schema.Field("poolSize", &PrefabInstance::poolSize)
        .Field("lifeTime", &PrefabInstance::lifeTime)
        .Field("prefab", &PrefabInstance::prefab)
        .Field("prefabID", &PrefabInstance::prefabID);
}

void PrefabsFactory::Describe(Schema<PrefabsFactory>& schema) {
    schema.Field("prefabs", &PrefabsFactory::prefabs);
}

void PrefabsFactory::OnCreated() {
    Object().SetPosition({0, 0});
    for (const Asset<PrefabInstance>& entry : prefabs) {
        // The first entry with an id wins; a later one is logged and gets no copies.
        if (prefabsDictionary.contains(entry->prefabID)) {
            LogError("Duplicated Prefab Entry");
            continue;
        }
        // The queue is made even for a `poolSize` of 0, so that `GetPrefab` knows the id and can
        // build copies on demand.
        auto& queue = prefabsDictionary[entry->prefabID];
        for (int i = 0; i < entry->poolSize; ++i) queue.emplace_back(CreatePrefabItem(*entry));
    }
}

SceneObject& PrefabsFactory::CreatePrefabItem(const PrefabInstance& entry) {
    SceneObject& copy = entry.prefab.Instantiate({.parent = &Object(), .position = OUT_OF_SIGHT, .angle = 0});
    copy.Add<PoolReturner>(*this, entry.lifeTime, entry.prefabID);
    copy.SetActive(false);
    return copy;
}

void PrefabsFactory::SpawnNewPrefab(const std::string& prefabID) {
    const auto entry = std::ranges::find(prefabs, prefabID, &PrefabInstance::prefabID);
    if (entry != prefabs.end()) prefabsDictionary[prefabID].emplace_back(CreatePrefabItem(**entry));
}

SceneObject* PrefabsFactory::GetPrefab(const std::string& prefabID) {
    if (!prefabsDictionary.contains(prefabID)) {
        LogError("No Prefab Group{}", prefabID);
        return nullptr;
    }
    auto& queue = prefabsDictionary[prefabID];
    if (queue.empty()) SpawnNewPrefab(prefabID);

    // This needs a `Ref` of its own, because `pop_front` destroys the element in the queue.
    const Ref<SceneObject> copy = queue.front();
    queue.pop_front();
    copy->SetParent(nullptr);
    copy->SetActive(true);
    return copy.Get();
}

void PrefabsFactory::ReturnObject(const std::string& prefabID, SceneObject& copy) {
    copy.SetParent(&Object());
    copy.SetActive(false);
    // `at` throws for an id without a queue, so nothing can be returned to an unknown kind.
    prefabsDictionary.at(prefabID).emplace_back(copy);
}

void PoolReturner::OnFrame() {
    existingTime += Time::Delta();
    // `OnEnabled` sets the count back to 0 at each loan, so a reused copy gets its full time
    // again.
    if (existingTime >= lifeTime) targetFactory->ReturnObject(prefabID, Object());
}

}  // namespace game
