#pragma once

#include "engine/render/sprite.hpp"
#include "game/prelude.hpp"

namespace game {

/// What the player shoots in a level.
enum class BulletType { Ball, Grenade };

/// How the screens picture one kind of projectile.
struct BulletSprites {
    static void Describe(Schema<BulletSprites>& schema) {
        schema.Field("bulletType", &BulletSprites::bulletType)
            .Field("normalBulletSprite", &BulletSprites::normalBulletSprite)
            .Field("goldBulletSprite", &BulletSprites::goldBulletSprite)
            .Field("levelInfoSprite", &BulletSprites::levelInfoSprite);
    }

    BulletType bulletType = BulletType::Ball;
    Sprite normalBulletSprite;
    Sprite goldBulletSprite;
    Sprite levelInfoSprite;
};

}  // namespace game
