#pragma once

#include "game/prelude.hpp"

namespace game {

using ForceVectorEvent = WiredEvent<Vec2>;

/// Passes a blast on to whatever its template wires to it. It sits beside the collider that the blast finds.
class Explodable final : public Component {
public:
    static void Describe(Schema<Explodable>& schema) {
        schema.Field("OnExplosionEvent", &Explodable::OnExplosionEvent);
    }

    void OnExplosion(Vec2 force) const { OnExplosionEvent.Invoke(force); }

    ForceVectorEvent OnExplosionEvent;
};

}  // namespace game
