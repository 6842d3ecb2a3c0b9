#pragma once

#include "engine/render/sprite.hpp"
#include "game/prelude.hpp"

namespace game {

/// How the screens picture one world.
struct WorldVisuals {
    static void Describe(Schema<WorldVisuals>& schema) {
        schema.Field("worldId", &WorldVisuals::worldId)
            .Field("LockColor", &WorldVisuals::LockColor)
            .Field("SectionSprite", &WorldVisuals::SectionSprite)
            .Field("WorldBackground", &WorldVisuals::WorldBackground);
    }

    int worldId = 0;
    Color LockColor = Color::Clear();
    Sprite SectionSprite;
    Sprite WorldBackground;
};

/// The pictures of all worlds.
struct WorldsVisuals {
    static void Describe(Schema<WorldsVisuals>& schema) { schema.Field("worldVisuals", &WorldsVisuals::worldVisuals); }

    /// An empty record for a world that is not listed.
    WorldVisuals Of(int worldId) const {
        const auto entry = std::ranges::find(worldVisuals, worldId, &WorldVisuals::worldId);
        return entry == worldVisuals.end() ? WorldVisuals() : *entry;
    }

    std::vector<WorldVisuals> worldVisuals;
};

}  // namespace game
