#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

class EnemyController;

/// Which set of sprites a character wears. Those that end in "Killed" are for ragdolls.
enum class EnemyAtlasType {
    Default,
    DefaultKilled,
    Goalkeeper,
    GoalkeeperKilled,
    EnemyCoach,
    EnemyCoachKilled,
    Mascot,
    MascotKilled,
    MascotGuy,
    MascotGuyKilled,
    Medic,
    MedicKilled,
};

/// One character's kits, from world 1 on.
struct EnemyAtlas {
    static void Describe(Schema<EnemyAtlas>& schema);

    EnemyAtlasType enemyAtlasType = EnemyAtlasType::Default;
    std::vector<SpriteAtlas> spriteAtlases;
};

/// Every character's kits.
struct EnemyAtlasesList {
    static void Describe(Schema<EnemyAtlasesList>& schema);

    /// Logs an error and returns null when there is none.
    const SpriteAtlas* GetEnemySkinAtlas(int worldId, EnemyAtlasType atlasType) const;

    std::vector<EnemyAtlas> enemyAtlases;
};

/// The parts of a character that change with the world.
class EnemySkin final : public Component {
public:
    static void Describe(Schema<EnemySkin>& schema);

    /// Swaps each part's sprite for the one of the same name. A part that the atlas lacks is logged and left as it is.
    void SetSkin(const SpriteAtlas& atlas);

    EnemyAtlasType enemyAtlasType = EnemyAtlasType::Default;

private:
    std::vector<Ref<SpriteRenderer>> skinParts;
};

/// Dresses every enemy that appears in the kit of the level's world. It has to be there before they are.
class EnemiesSkinsSetter final : public Component {
public:
    static void Describe(Schema<EnemiesSkinsSetter>& schema);

    const EnemyAtlasesList& EnemiesAtlases() const { return *enemiesAtlases; }

    void OnEnemySpawn(EnemyController& enemy);
    void SetEnemiesSkins(int worldId);
    /// Does nothing to an object without an `EnemySkin`.
    void Dress(SceneObject& wearer, int worldId) const;

    int currentWorldId = 1;

private:
    void OnCreated() override;

    Asset<EnemyAtlasesList> enemiesAtlases;
};

}  // namespace game
