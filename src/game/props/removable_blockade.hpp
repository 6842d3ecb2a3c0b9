#pragma once

#include "engine/physics/collider.hpp"
#include "game/prelude.hpp"

namespace game {

/// Turns one ball back and then sinks out of the way.
class RemovableBlockade final : public Component {
public:
    static void Describe(Schema<RemovableBlockade>& schema);

    void HideBlockade();
    void AppearBlockade();

private:
    void OnCreated() override;
    void OnContactBegin(const Contact& contact) override;

    Ref<SceneObject> visualBlockadeTransform;
    bool canAppearAgain = false;
    float timeToAppearAgain = 0;
    /// For sound and dust.
    WiredEvent<> onHidden;
    WiredEvent<> onAppeared;

    Ref<Collider> collider;
    Vec2 startPosition{};
};

}  // namespace game
