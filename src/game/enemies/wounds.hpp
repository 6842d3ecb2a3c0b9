#pragma once

#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

/// The splashes that a wound chooses from.
struct BloodPartcilesObject {
    static void Describe(Schema<BloodPartcilesObject>& schema);

    /// Empty when there is none.
    Template<ParticleSystem> GetRandomPrefab() const;

    std::vector<Template<ParticleSystem>> partciles;
};

/// A trigger on a body part that shows one of several marks when the first ball passes.
class EnemyWound final : public Component {
public:
    static void Describe(Schema<EnemyWound>& schema);

    void EnableWound(bool withParticles);
    /// For good: the wound stays chosen.
    void DisableWound();

    bool reactOnBullet = true;

private:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<SpriteRenderer>> woundRenderers;
    Asset<BloodPartcilesObject> bloodPartcilesList;
    Ref<SpriteRenderer> activeWound;
};

/// Switches all the wounds below it at once.
class WoundsManager final : public Component {
public:
    static void Describe(Schema<WoundsManager>& schema);

    void EnableWounds(bool withParticles);
    void DisableWounds();
    void SetReactionOnBullet(bool react);

private:
    void OnCreated() override;

    std::vector<Ref<EnemyWound>> wounds;
};

}  // namespace game
