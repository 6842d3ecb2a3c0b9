#pragma once

#include "engine/ui/ui_rect.hpp"
#include "game/prelude.hpp"

namespace game {

/// Tells whether part of the screen's height is covered.
struct NotchFinder {
    static bool IsNotch();
};

/// Moves the level picker's top down, and fills the gap above it.
class LevelPickerNotchAdjustment final : public UiElement {
public:
    static void Describe(Schema<LevelPickerNotchAdjustment>& schema);

private:
    void OnCreated() override;

    Ref<SceneObject> notchAdjustmentImage;
};

/// Lowers the menu's logo.
class MainMenuLogoNotchAdjustment final : public UiElement {
    void OnCreated() override;
};

/// Moves the skins menu's close button in from the corner.
class SkinsPanelCloseButtonNotchAdjustment final : public UiElement {
    void OnCreated() override;
};

/// Lowers the banner that opens a world.
class WorldBeginNotchAdjustment final : public UiElement {
    void OnCreated() override;
};

/// Lowers the HUD's rows of lives and of balls.
class GameRoomUINotchAdjustment final : public Component {
public:
    static void Describe(Schema<GameRoomUINotchAdjustment>& schema);

    void AdjustGameRoomToNotch(UiRect& bulletsUI);

private:
    Ref<UiRect> characterLifesRectTransform;
    Ref<UiRect> bulletsRectTransform;
};

}  // namespace game
