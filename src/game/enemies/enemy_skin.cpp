/*
 * Finds the sprite atlas for a character's type and world and puts it on the character's parts.
 * The setter reacts to OnEnemySpawned, and Dress does the work: it looks for an EnemySkin on the
 * wearer, asks the shared list for an atlas and passes it to SetSkin. Parts are matched by the
 * name of the sprite they wear, so the atlases of one character have to share their sprite names.
 */
#include "game/enemies/enemy_skin.hpp"

#include "game/enemies/enemy_controller.hpp"
#include "game/foundation/game_actions.hpp"

namespace game {

void EnemyAtlas::Describe(Schema<EnemyAtlas>& schema) {
    schema.Field("enemyAtlasType", &EnemyAtlas::enemyAtlasType).Field("spriteAtlases", &EnemyAtlas::spriteAtlases);
}

void EnemyAtlasesList::Describe(Schema<EnemyAtlasesList>& schema) {
    schema.Field("enemyAtlases", &EnemyAtlasesList::enemyAtlases);
}

const SpriteAtlas* EnemyAtlasesList::GetEnemySkinAtlas(int worldId, EnemyAtlasType atlasType) const {
    const auto entry = std::ranges::find(enemyAtlases, atlasType, &EnemyAtlas::enemyAtlasType);
    // Worlds count from 1: with three atlases, worlds 1 to 3 use indexes 0 to 2, while 0 and 4 are
    // logged and give null.
    if (entry == enemyAtlases.end() || worldId < 1 || worldId > std::ssize(entry->spriteAtlases)) {
        LogError("There is no {} atlas for world {}", EnumName(atlasType), worldId);
        return nullptr;
    }
    // Points into the list's own vector, so it holds only as long as that vector is left
    // unchanged.
    return &entry->spriteAtlases[worldId - 1];
}

void EnemySkin::Describe(Schema<EnemySkin>& schema) {
    schema.Field("enemyAtlasType", &EnemySkin::enemyAtlasType).Field("skinParts", &EnemySkin::skinParts);
}

void EnemySkin::SetSkin(const SpriteAtlas& atlas) {
    for (const auto& part : skinParts) {
        if (!part) continue;
        if (Sprite found = atlas.GetSprite(part->sprite.Name())) {
            part->sprite = std::move(found);
        } else {
            LogError("The {} atlas has no sprite '{}'", EnumName(enemyAtlasType), part->sprite.Name());
        }
    }
}

void EnemiesSkinsSetter::Describe(Schema<EnemiesSkinsSetter>& schema) {
    schema.Field("enemiesAtlases", &EnemiesSkinsSetter::enemiesAtlases)
        .Field("currentWorldId", &EnemiesSkinsSetter::currentWorldId)
        .Require([](const EnemiesSkinsSetter& setter) { return setter.enemiesAtlases != nullptr; },
                 "enemiesAtlases must be set");
}

void EnemiesSkinsSetter::OnCreated() {
    GameActions::OnEnemySpawned.Subscribe(this, &EnemiesSkinsSetter::OnEnemySpawn);
}

void EnemiesSkinsSetter::OnEnemySpawn(EnemyController& enemy) {
    Dress(enemy.Object(), currentWorldId);
}

void EnemiesSkinsSetter::SetEnemiesSkins(int worldId) {
    // Reaches skins on objects that never announce themselves as enemies too. It leaves
    // currentWorldId alone, so enemies that spawn later still get that world's kit.
    for (EnemySkin* skin : FindAllInScene<EnemySkin>()) Dress(skin->Object(), worldId);
}

void EnemiesSkinsSetter::Dress(SceneObject& wearer, int worldId) const {
    auto* skin = wearer.Find<EnemySkin>();
    if (!skin) return;
    if (const SpriteAtlas* atlas = enemiesAtlases->GetEnemySkinAtlas(worldId, skin->enemyAtlasType)) {
        skin->SetSkin(*atlas);
    }
}

}  // namespace game
