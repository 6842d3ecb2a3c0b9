#pragma once

#include "game/prelude.hpp"

namespace game {

/// The pop-up that asks the player to rate the game.
class RateAppPanelController final : public Component {
public:
    static void Describe(Schema<RateAppPanelController>& schema);

    void OnRateUsButtonPressed();
    void OnCancelButtonPressed();

private:
    void OnCreated() override;
    void Disappear();
    void SetScale(float scale) { scalableContent->SetLocalScale(scale); }

    Ref<SceneObject> scalableContent;
    TaskHandle appearing;
};

}  // namespace game
