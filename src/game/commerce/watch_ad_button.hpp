#pragma once

#include "engine/ui/ui.hpp"
#include "game/foundation/subject.hpp"
#include "game/prelude.hpp"

namespace game {

/// A button that offers something for a rewarded ad.
class IWatchAdButton : public Component {
public:
    virtual void UpdateVisible(bool visible) = 0;
    virtual Observable::Subject<>& OnButtonPressed() = 0;
};

/// Offers gems. It only tells its observers of a press: showing the ad is up to them.
class UI_WatchAdButton final : public IWatchAdButton {
public:
    static void Describe(Schema<UI_WatchAdButton>& schema);

    void UpdateVisible(bool visible) override;
    Observable::Subject<>& OnButtonPressed() override { return _onButtonPressed; }

private:
    void OnFirstFrame() override;

    Observable::Subject<> _onButtonPressed;
    Ref<UiButton> _watchAdButton;
    Ref<CanvasGroup> canvasGroup;
    Ref<UiText> gainText;
    std::string onGainTextSection;
};

/// Marks a watch-ad button as a video for virtual currency. No such offer is made, so its operations do nothing.
class WatchV4VCAdButton final : public Component {
public:
    static constexpr float V4VC_CHECK_DELAY = 0.5F;

    static void Describe(Schema<WatchV4VCAdButton>& schema);

    void UpdatePanelView(bool /*rewardedAdLoaded*/) {}
    void ShowV4VCAd() {}
    void OnRewardEarned() {}

private:
    Ref<IWatchAdButton> watchAdButton;
};

}  // namespace game
