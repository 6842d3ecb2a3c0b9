#pragma once

#include "engine/ui/text.hpp"
#include "game/foundation/panel_animations.hpp"

namespace game {

struct DiscountTime {
    static void Describe(Schema<DiscountTime>& schema) { schema.Field("Seconds", &DiscountTime::Seconds); }

    int Seconds = 0;
};

/// How long each offer lasts, in the order in which they are made.
struct AdsDictountTimes {
    static void Describe(Schema<AdsDictountTimes>& schema) {
        schema.Field("discountsTimes", &AdsDictountTimes::discountsTimes);
    }

    bool DiscountTimeExists(int count) const { return count >= 0 && count < std::ssize(discountsTimes); }
    /// An hour for an offer that is not listed.
    int GetDiscountTime(int count) const;

    std::vector<DiscountTime> discountsTimes;
};

/// Counts down in real time and shows what is left: "09:59" or "01:00:00".
class CountdownTimer final : public Component {
public:
    static void Describe(Schema<CountdownTimer>& schema) {
        schema.Field("coundownText", &CountdownTimer::coundownText);
    }

    void InitializeCountdown(int seconds);
    void UpdateView();

    Observable::Subject<> OnCountdownFinished;

private:
    Routine CountDown();

    Ref<UiText> coundownText;
    int secondsLeft = 0;
};

/// Offers the removal of ads at a lower price until its countdown ends.
class UI_AdsDiscountPanel final : public Component, public IBackAction {
public:
    static void Describe(Schema<UI_AdsDiscountPanel>& schema);

    void OnBackAction() override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    Routine Hide();

    Asset<AdsDictountTimes> discountTimes;
    Ref<CountdownTimer> timer;
    Ref<CanvasPanelAnimation> panelAnimation;
    bool closing = false;
};

}  // namespace game
