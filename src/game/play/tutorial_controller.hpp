#pragma once

#include "engine/ui/image.hpp"
#include "game/prelude.hpp"

namespace game {

/// The pop-up that explains what is new in a level. The level waits until it is gone.
class TutorialController final : public Component {
public:
    static void Describe(Schema<TutorialController>& schema);

    void OnOkButtonPressed();

private:
    void OnCreated() override;
    void SetBackgroundAlpha(float alpha) { backgroundImage->SetAlpha(alpha); }
    void SetPanelY(float y) { tutorialPanel->SetAnchoredY(y); }

    Ref<UiImage> backgroundImage;
    Ref<UiRect> tutorialPanel;
};

/// Pops its object in, once the pop-up around it has arrived.
class HostagesTutorialController final : public Component {
private:
    void OnFirstFrame() override;
};

}  // namespace game
