#pragma once

#include "engine/ui/ui.hpp"
#include "game/foundation/back_manager.hpp"
#include "game/prelude.hpp"

namespace game {

/// A full screen over the menu: its content slides in from the right while its top panel drops. The back key closes it.
class SlidingScreen : public Component, public IBackAction {
public:
    static void Describe(Schema<SlidingScreen>& schema);

    void OnBackAction() override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    Ref<CanvasGroup> ShadowPanel;
    Ref<UiRect> ScalableContent;
    Ref<UiRect> TopPanel;
    /// In canvas units.
    float ScreenWidth = 0;
    bool leaving = false;
};

}  // namespace game
