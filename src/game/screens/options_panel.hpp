#pragma once

#include "engine/ui/ui.hpp"
#include "game/foundation/back_manager.hpp"
#include "game/prelude.hpp"

namespace game {

/// The options pop-up. The body and its buttons come in from their anchors, so the body's anchor lies off the screen.
class OptionsPanelController final : public Component, public IBackAction {
public:
    static void Describe(Schema<OptionsPanelController>& schema);

    void SoundOnOff();
    void MusicOnOff();
    void VibrationOnOff();
    void OnPrivatePolicyButton();
    void OnRateAppButton();
    void OurGamesPressed();
    void OnOptionExit();
    void OnBackAction() override;

    void AnimateOUT();
    void OnPanelPopOutCompleted() { Object().Destroy(); }

private:
    /// Something that drops into its place, `lag` behind the first.
    struct Drop {
        Ref<UiRect> rect;
        Vec2 finishingPos;
        float lag;
    };

    void OnCreated() override;
    void OnFirstFrame() override;
    void Flip(bool& setting);
    void ShowSettings();
    void AnimateIn();
    void SetShadow(float alpha) { shadowPanel->SetAlpha(alpha); }
    void SetBodyPosition(Vec2 position) { scalableContent->SetAnchoredPosition(position); }
    void ScaleSwitches(float scale);
    void DropButtons(float progress);

    Sprite SoundON;
    Sprite SoundOFF;
    Sprite MusicON;
    Sprite MusicOFF;
    Sprite VibrationON;
    Sprite VibrationOFF;
    Ref<CanvasGroup> shadowPanel;
    Ref<UiImage> soundImage;
    Ref<UiImage> musicImage;
    Ref<UiImage> vibrationImage;
    Ref<UiRect> scalableContent;
    Ref<UiRect> privacyButton;
    Ref<UiRect> rateButton;
    Ref<UiRect> gamesButton;
    Ref<UiText> label;
    Ref<UiText> privacyText;
    Ref<UiText> rateText;
    Ref<UiText> ourGamesText;

    Vec2 panelFinishingPos{};
    std::vector<Drop> drops;
    bool currentlyInExit = false;
};

/// Opens the options from any screen.
class UI_OptionsButton final : public Component {
public:
    static void Describe(Schema<UI_OptionsButton>& schema);

    void OpenOptionsPanel();

private:
    Template<OptionsPanelController> optionsPanelPrefab;
};

}  // namespace game
