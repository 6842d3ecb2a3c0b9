/*
 * Shifts pieces of the interface on screens that have a notch, and leaves the authored layout
 * alone on others. Most of the components do this once, on creation; the game room's waits for a
 * call that brings the row of balls. Some pieces move relative to where they are, others go to a
 * fixed coordinate.
 */
#include "game/foundation/notch_adjustments.hpp"

#include "engine/scene/runtime.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

constexpr float NOTCH_HEIGHT = 90;
constexpr float LOGO_Y = -342;
constexpr float CLOSE_BUTTON_X = -100;

// Relative to the present place: a y of -50 becomes -140. A second call would lower the rectangle
// by another 90, so call it once for each layout.
void MoveBelowNotch(UiRect& rect) {
    rect.SetAnchoredY(rect.AnchoredPosition().y - NOTCH_HEIGHT);
}

}  // namespace

bool NotchFinder::IsNotch() {
    const platform::Insets insets = CurrentPlatform().display->UnsafeInsets();
    // An inset at either end is enough, so a screen covered just at the bottom counts as well.
    return insets.top + insets.bottom > 0;
}

void LevelPickerNotchAdjustment::Describe(Schema<LevelPickerNotchAdjustment>& schema) {
    schema.Extends<UiElement>().Field("notchAdjustmentImage", &LevelPickerNotchAdjustment::notchAdjustmentImage);
}

void LevelPickerNotchAdjustment::OnCreated() {
    if (!NotchFinder::IsNotch()) return;
    notchAdjustmentImage->SetActive(true);
    MoveBelowNotch(GetRect());
}

void MainMenuLogoNotchAdjustment::OnCreated() {
    // An absolute position, so the authored y does not matter here.
    if (NotchFinder::IsNotch()) GetRect().SetAnchoredY(LOGO_Y);
}

void SkinsPanelCloseButtonNotchAdjustment::OnCreated() {
    if (NotchFinder::IsNotch()) GetRect().SetAnchoredX(CLOSE_BUTTON_X);
}

void WorldBeginNotchAdjustment::OnCreated() {
    if (NotchFinder::IsNotch()) MoveBelowNotch(GetRect());
}

void GameRoomUINotchAdjustment::Describe(Schema<GameRoomUINotchAdjustment>& schema) {
    schema.Field("characterLifesRectTransform", &GameRoomUINotchAdjustment::characterLifesRectTransform)
        .Field("bulletsRectTransform", &GameRoomUINotchAdjustment::bulletsRectTransform);
}

void GameRoomUINotchAdjustment::AdjustGameRoomToNotch(UiRect& bulletsUI) {
    if (!NotchFinder::IsNotch()) return;
    // Replaces the reference from the scene data with the row passed in. Without a notch the field
    // keeps its old value.
    bulletsRectTransform = bulletsUI;
    MoveBelowNotch(*characterLifesRectTransform);
    MoveBelowNotch(*bulletsRectTransform);
}

}  // namespace game
