/*
 * Keeps and shows the figures of a timed round: hearts left, enemies killed and a dial that runs
 * down. The hearts have no separate counter, since those left are counted from the images still
 * enabled. The timer takes its length from SetTimer, runs after StartTimer and stops itself at
 * zero.
 */
#include "game/play/hud/killing_spree_ui.hpp"

namespace game {
namespace {

constexpr float HALF_FILL = 0.5F;
constexpr float EMPTY_FILL = 0.25F;

}  // namespace

void UI_CharacterLifes::Describe(Schema<UI_CharacterLifes>& schema) {
    schema.Field("lifePrefab", &UI_CharacterLifes::lifePrefab)
        .Field("lifesListTransform", &UI_CharacterLifes::lifesListTransform);
}

void UI_CharacterLifes::SetHeartsCount(int count) {
    // Used and unused hearts alike are replaced, so this also refills the row.
    for (const auto& heart : std::exchange(lifes, {})) heart->Object().Destroy();
    for (int i = 0; i < count; ++i) lifes.emplace_back(lifePrefab.Instantiate({.parent = lifesListTransform.Get()}));
}

void UI_CharacterLifes::UseHeart() const {
    // Hearts are used from the back, so the unused ones stay in front. With 3 hearts and 1 used, 2
    // are left and index 1 is next; with none left nothing happens.
    if (LifesLeft() > 0) lifes[LifesLeft() - 1]->Use();
}

int UI_CharacterLifes::LifesLeft() const {
    return static_cast<int>(std::ranges::count_if(lifes, [](const auto& heart) { return !heart->IsUsed(); }));
}

void UI_EnemiesKilledCount::Describe(Schema<UI_EnemiesKilledCount>& schema) {
    schema.Field("enemiesKilledText", &UI_EnemiesKilledCount::enemiesKilledText);
}

void UI_EnemiesKilledCount::SetTarget(int count) {
    targetCount = count;
    // Passes the unchanged count again to redraw the text with the new target.
    SetCurrentCount(currentCount);
}

void UI_EnemiesKilledCount::SetCurrentCount(int count) {
    currentCount = count;
    enemiesKilledText->SetText(fmt::format("{}/{}", currentCount, targetCount));
}

void UI_Timer::Describe(Schema<UI_Timer>& schema) {
    schema.Field("circleFull", &UI_Timer::circleFull)
        .Field("circleHalf", &UI_Timer::circleHalf)
        .Field("circleEmpty", &UI_Timer::circleEmpty)
        .Field("fillCircle", &UI_Timer::fillCircle);
}

void UI_Timer::OnFrame() {
    if (!countingTime) return;
    roundTime = std::max(roundTime - Time::Delta(), 0.0F);
    countingTime = roundTime > 0;

    // At zero the division is skipped, which also covers a timer whose length is 0.
    const float fill = countingTime ? roundTime / maxTime : 0;
    fillCircle->fillAmount = fill;
    // For a round of 20 seconds, circleFull holds down to 10 seconds, circleHalf down to 5, and
    // circleEmpty below that.
    fillCircle->color = fill < EMPTY_FILL ? circleEmpty : fill < HALF_FILL ? circleHalf : circleFull;
    // The fraction is cut off, so 9.9 seconds show as 9 and the last second shows 0.
    Object().FindInChildren<UiText>()->SetText(fmt::format("{}<size=40>s</size>", static_cast<int>(roundTime)));
}

void KillingSpreeGameRoomUIController::Describe(Schema<KillingSpreeGameRoomUIController>& schema) {
    schema.Extends<RoomButtons>()
        .Field("lifes", &KillingSpreeGameRoomUIController::lifes)
        .Field("bullets", &KillingSpreeGameRoomUIController::bullets)
        .Field("enemiesKilled", &KillingSpreeGameRoomUIController::enemiesKilled)
        .Field("timer", &KillingSpreeGameRoomUIController::timer);
}

}  // namespace game
