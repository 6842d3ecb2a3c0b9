/*
 * Shows a banner for each unlocked achievement, one at a time. The manager's unlock event puts a
 * definition into achievementsQueue and starts ShowQueued if it is not already running. That
 * routine fills in the picture and title, then waits for Animate, which chains slides and scalings
 * through Run. Run moves one value over time by calling one of the setters, so a further step
 * needs only a setter and a duration.
 */
#include "game/meta/achievement_toast.hpp"

#include <numbers>

#include "game/foundation/language_controller.hpp"
#include "game/meta/achievements_manager.hpp"

namespace game {
namespace {

using Self = UI_AchievementUnlocked;

constexpr float PI = std::numbers::pi_v<float>;

std::string TitleOf(const AchievementDefinition& definition) {
    return LanguageController::GetStringWithNewLines(definition.titleSectionName());
}

void SetWidthScale(UiText& text, float scale) {
    // Only the width is scaled, so a text unfolds sideways at its full height, and 0 hides it.
    text.Object().SetLocalScale({scale, 1});
}

}  // namespace

void UI_AchievementUnlocked::Describe(Schema<Self>& schema) {
    schema.Field("achievementImage", &Self::achievementImage)
        .Field("achievementPanel", &Self::achievementPanel)
        .Field("unlockedText", &Self::unlockedText)
        .Field("achievementNameText", &Self::achievementNameText)
        .Field("slideInTime", &Self::slideInTime)
        .Field("imageDropDownTime", &Self::imageDropDownTime)
        .Field("unlockedTextWait", &Self::unlockedTextWait)
        .Field("nameTextWait", &Self::nameTextWait)
        .Field("textFadeTime", &Self::textFadeTime)
        .Field("slideOutTime", &Self::slideOutTime)
        .Field("onShown", &Self::onShown)
        .Operation("TestAnim", &Self::TestAnim);
}

float UI_AchievementUnlocked::QuinticEaseOut(float p) {
    return Eased(Ease::OutQuint, p);
}

float UI_AchievementUnlocked::ElasticEaseOut(float p) {
    // Starts at 0, as the sine is -1 at p = 0, and ends at 1, as the sine is 0 at p = 1. In
    // between it swings past 1 and settles.
    return std::sin(-13 * PI / 2 * (p + 1)) * std::exp2(-10 * p) + 1;
}

float UI_AchievementUnlocked::BackEaseOut(float p) {
    const float f = 1 - p;
    // Overshoots before it settles: p = 0.5 gives 1 - (0.125 - 0.5) = 1.375, while p = 1 gives 1.
    return 1 - (f * f * f - f * std::sin(f * PI));
}

void UI_AchievementUnlocked::OnCreated() {
    // The banner stays out of sight until it slides in during play, and only then learns its title.
    unlockedText->Expect();
    if (const auto& library = AchievementsManager::instance()->achievementsLibrary) {
        for (const AchievementDefinition& definition : library->achievementsList) {
            achievementNameText->Expect(TitleOf(definition));
        }
    }
    AchievementsManager::instance()->OnAchivementUnlock.Subscribe(
        this, [this](const AchievementSaveData&, const AchievementDefinition& definition) {
            achievementsQueue.push(&definition);
            // An unlock during a running sequence is only queued, and the loop in ShowQueued gets
            // to it.
            if (!sequence.IsRunning()) sequence = Start(ShowQueued());
        });
}

void UI_AchievementUnlocked::TestAnim() {
    Start(Animate());
}

Routine UI_AchievementUnlocked::ShowQueued() {
    // The pop comes after the animation, so the front entry is the one on screen, and entries
    // pushed meanwhile are seen by the next check.
    for (; !achievementsQueue.empty(); achievementsQueue.pop()) {
        const AchievementDefinition& definition = *achievementsQueue.front();
        achievementImage->sprite = definition.trophyImage;
        achievementNameText->SetText(TitleOf(definition));
        co_await Animate();
    }
}

Routine UI_AchievementUnlocked::Animate() {
    // The place to return to is read from the panel itself, so the animation has to begin with the
    // panel at rest out of sight.
    const float hiddenY = achievementPanel->AnchoredPosition().y;
    ScaleCaption(0);
    ScaleName(0);
    ScaleTrophy(0);
    onShown.Invoke();

    co_await Run(&Self::MoveBanner, hiddenY, 0, slideInTime);
    co_await Run(&Self::ScaleTrophy, 0, 1, imageDropDownTime, ElasticEaseOut);
    co_await Run(&Self::ScaleCaption, 0, 1, textFadeTime);
    co_await Seconds(unlockedTextWait);
    co_await Run(&Self::ScaleCaption, 1, 0, textFadeTime);
    co_await Run(&Self::ScaleName, 0, 1, textFadeTime);
    co_await Seconds(nameTextWait);
    co_await Run(&Self::MoveBanner, 0, hiddenY, slideOutTime);
}

Routine UI_AchievementUnlocked::Run(Setter set, float from, float to, float time, float (*curve)(float)) {
    // The tween runs linearly because the curve is applied here. Going from 1 to 0, the quintic
    // curve gives 0.96875 at half time, so the setter gets 0.03125.
    const auto step = [=, this](float share) { (this->*set)(Lerp(from, to, curve(share))); };
    co_await Tween(0, 1, {.time = time, .ease = Ease::Linear}, step);
    (this->*set)(to);
}

void UI_AchievementUnlocked::ScaleCaption(float scale) {
    SetWidthScale(*unlockedText, scale);
}

void UI_AchievementUnlocked::ScaleName(float scale) {
    SetWidthScale(*achievementNameText, scale);
}

}  // namespace game
