#pragma once

#include "engine/ui/ui.hpp"
#include "game/prelude.hpp"

namespace game {

/// A pop-up that rises from below to announce a mode. Its template says what its two buttons do.
class ModeAnnouncement : public Component {
public:
    static void Describe(Schema<ModeAnnouncement>& schema);

    void OnCloseButtonPressed() { OnCloseButtonPressedAction.Invoke(); }
    void FadeOutBackground();
    /// Flies off upwards and is destroyed.
    void DisappearPanel();

private:
    void OnCreated() override;
    void SetBackgroundAlpha(float alpha) { backgroundImage->SetAlpha(alpha); }
    void SetPanelY(float y) { tutorialPanel->SetAnchoredY(y); }

    Ref<UiImage> backgroundImage;
    Ref<UiRect> tutorialPanel;
    WiredEvent<> OnCloseButtonPressedAction;
};

/// Announces the hostages mode.
class HostagesModeUnlockedPanelController final : public ModeAnnouncement {
public:
    static void Describe(Schema<HostagesModeUnlockedPanelController>& schema);

    void OnSaveHostagesButtonPressed() { OnSaveHostagesButtonPressedAction.Invoke(); }

private:
    WiredEvent<> OnSaveHostagesButtonPressedAction;
};

/// Announces the killing-spree mode.
class KillingSpreeModeUnlockedPanelController final : public ModeAnnouncement {
public:
    static void Describe(Schema<KillingSpreeModeUnlockedPanelController>& schema);

    void OnSaveKillingSpreeButtonPressed() { OnSaveKillingSpreeButtonPressedAction.Invoke(); }

private:
    WiredEvent<> OnSaveKillingSpreeButtonPressedAction;
};

}  // namespace game
