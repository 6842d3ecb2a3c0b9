/*
 * Draws a run of levels as dots with a fill bar, and animates the step to the next level.
 * Initialize builds the dots and works out the bar's present and next widths, which FillNextStep
 * then tweens between. ChangeDot swaps the look of a dot at either end of that tween. The index
 * completedLevels does double duty: it is the number of finished levels and also the index of the
 * present dot.
 */
#include "game/screens/level_progress_strip.hpp"

#include "game/screens/win_panel_animation.hpp"

namespace game {

using enum LevelProgressType;

void UI_ProgressLevelIcon::Describe(Schema<UI_ProgressLevelIcon>& schema) {
    schema.Field("lockedSprite", &UI_ProgressLevelIcon::lockedSprite)
        .Field("unlockedSprite", &UI_ProgressLevelIcon::unlockedSprite)
        .Field("completedSprite", &UI_ProgressLevelIcon::completedSprite)
        .Field("iconImage", &UI_ProgressLevelIcon::iconImage);
}

const Sprite& UI_ProgressLevelIcon::SpriteFor(LevelProgressType state) const {
    if (state == Locked) return lockedSprite;
    return state == Unlocked ? unlockedSprite : completedSprite;
}

void UI_ProgressLevelIcon::Initialize(LevelProgressType state) {
    progress = state;
    if (iconImage) iconImage->SetSpriteAtNativeSize(SpriteFor(state));
}

void UI_LevelProgress::Describe(Schema<UI_LevelProgress>& schema) {
    schema.Field("layoutGroup", &UI_LevelProgress::layoutGroup)
        .Field("levelIconPrefab", &UI_LevelProgress::levelIconPrefab)
        .Field("bossLevelIconPrefab", &UI_LevelProgress::bossLevelIconPrefab)
        .Field("levelsListTransform", &UI_LevelProgress::levelsListTransform)
        .Field("progressFillImage", &UI_LevelProgress::progressFillImage);
}

// With 5 levels and 2 completed, dots 0 and 1 are Completed, dot 2 is Unlocked, and dots 3 and 4
// are Locked. The last one uses the boss prefab.
void UI_LevelProgress::Initialize(int levelCount, int completedCount) {
    for (const auto& icon : std::exchange(levelsIcons, {})) icon->Object().Destroy();
    levels = levelCount;
    completedLevels = completedCount;
    for (int level = 0; level < levels; ++level) {
        const auto& prefab = level == levels - 1 ? bossLevelIconPrefab : levelIconPrefab;
        UI_ProgressLevelIcon& icon = prefab.Instantiate({.parent = levelsListTransform.Get()});
        const LevelProgressType ahead = level == completedLevels ? Unlocked : Locked;
        icon.Initialize(level < completedLevels ? Completed : ahead);
        levelsIcons.emplace_back(icon);
    }
    currentFill = FillFor(completedLevels);
    targetFill = FillFor(completedLevels + 1);
    progressFillImage->SetWidth(currentFill);
}

void UI_LevelProgress::InitializeRandom() {
    constexpr int FEWEST_LEVELS = 4;
    constexpr int MOST_LEVELS = 9;
    const int count = CosmeticRandom().Range(FEWEST_LEVELS, MOST_LEVELS + 1);
    Initialize(count, CosmeticRandom().Range(1, count + 1));
}

// The width runs from the centre of the first dot to the centre of the present one. Half the
// difference in sprite widths allows for an open dot of another size. With done 40, open 60,
// spacing 10 and 5 levels, a step is 50 and the full width 200: 2 completed give 100 + 10 = 110,
// and 4 give 210, cut to 200. The sizes come from the prefab's sprites, so no layout has to run
// first.
float UI_LevelProgress::FillFor(int completed) const {
    const auto& icon = levelIconPrefab.Prototype().Get<UI_ProgressLevelIcon>();
    const float done = icon.SpriteFor(Completed).Size().x;
    const float open = icon.SpriteFor(Unlocked).Size().x;
    const float step = done + layoutGroup->Spacing();
    const float full = static_cast<float>(std::max(levels - 1, 0)) * step;
    return std::clamp(static_cast<float>(completed) * step + (open - done) / 2, 0.0F, full);
}

UI_ProgressLevelIcon* UI_LevelProgress::Icon(int index) const {
    return index >= 0 && index < levels ? levelsIcons[static_cast<std::size_t>(index)].Get() : nullptr;
}

Routine UI_LevelProgress::SetRunningPositions(bool isMoving) {
    // The dots have their places once the layout has run.
    co_await NextFrame();
    co_await NextFrame();
    const UI_ProgressLevelIcon* from = Icon(completedLevels);
    auto* panel = Object().FindInParents<UI_WinPanelAnimation>();
    if (!from || !panel) co_return;
    // Without a next dot the character stays where it is, even when asked to move.
    const UI_ProgressLevelIcon* to = isMoving && Icon(completedLevels + 1) ? Icon(completedLevels + 1) : from;
    panel->SetPositions(from->Object().Get<UiRect>().AnchoredPosition(), to->Object().Get<UiRect>().AnchoredPosition());
}

// Changes neither completedLevels nor currentFill, so a second call replays the same step until
// Initialize sets new values.
void UI_LevelProgress::FillNextStep(float time, float delay) {
    // A dot shrinks and then grows, each for half the time, so the whole change lasts as long as
    // the fill.
    animationDotTime = time / 2;
    Tween(currentFill, targetFill, {.time = time, .delay = delay, .ease = Ease::InSine}, [this](float width) {
        progressFillImage->SetWidth(width);
    }).OnStart([this] {
          Start(ChangeDot(Icon(completedLevels), Completed));
      }).OnComplete([this] {
        // The last dot is left as it is: with 5 levels, dot 3 pops open but dot 4 does not.
        if (completedLevels + 1 < levels - 1) Start(ChangeDot(Icon(completedLevels + 1), Unlocked));
    });
}

// The dot may be null, as Icon returns null past the end; the tweens then run without effect.
Routine UI_LevelProgress::ChangeDot(Ref<UI_ProgressLevelIcon> animationDot, LevelProgressType state) {
    const TweenOptions pop{.time = animationDotTime, .ease = Ease::OutBack};
    const auto scale = [animationDot](float value) {
        if (animationDot) animationDot->Object().SetLocalScale(value);
    };
    const TweenHandle shrinking = Tween(1, 0, pop, scale);
    co_await shrinking;
    // The sprite changes while the scale is 0, so the swap is not seen.
    if (animationDot) animationDot->Initialize(state);
    Tween(0, 1, pop, scale);
}

}  // namespace game
