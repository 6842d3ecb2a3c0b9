#pragma once

#include <queue>

#include "engine/ui/ui.hpp"
#include "game/meta/achievements_library.hpp"

namespace game {

/// The banner that announces unlocked achievements, one after the other.
class UI_AchievementUnlocked final : public Component {
public:
    static void Describe(Schema<UI_AchievementUnlocked>& schema);

    /// Plays the animation with whatever the banner shows.
    void TestAnim();

    static float QuinticEaseOut(float p);
    static float ElasticEaseOut(float p);
    static float BackEaseOut(float p);

private:
    using Setter = void (UI_AchievementUnlocked::*)(float);

    void OnCreated() override;

    Routine ShowQueued();
    Routine Animate();
    Routine Run(Setter set, float from, float to, float time, float (*curve)(float) = QuinticEaseOut);

    void MoveBanner(float y) { achievementPanel->SetAnchoredY(y); }
    void ScaleTrophy(float scale) { achievementImage->Object().SetLocalScale(scale); }
    void ScaleCaption(float scale);
    void ScaleName(float scale);

    Ref<UiImage> achievementImage;
    /// Rests out of sight, and slides to y = 0.
    Ref<UiRect> achievementPanel;
    Ref<UiText> unlockedText;
    Ref<UiText> achievementNameText;
    float slideInTime = 1;
    float imageDropDownTime = 0.3F;
    float unlockedTextWait = 0.3F;
    float nameTextWait = 1.5F;
    float textFadeTime = 0.5F;
    float slideOutTime = 0.5F;
    WiredEvent<> onShown;

    /// The first is on screen.
    std::queue<const AchievementDefinition*> achievementsQueue;
    TaskHandle sequence;
};

}  // namespace game
