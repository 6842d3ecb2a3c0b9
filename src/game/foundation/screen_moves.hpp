#pragma once

#include "engine/ui/canvas.hpp"
#include "game/prelude.hpp"

/// How a full screen over the menu comes and goes: its shadow fades, its top panel drops from above the screen, and its
/// content slides in from the right edge. Each move is a tween of the screen's own component.
namespace game::ScreenMoves {

/// Where the top panel waits, in canvas units above its place.
constexpr float TOP_PANEL_HIDDEN_Y = 250;

void FadeShadow(Component& screen, const Ref<CanvasGroup>& shadow, float alpha, const TweenOptions& options);
void MoveTopPanel(Component& screen, const Ref<UiRect>& topPanel, float y, float seconds);
void MoveContent(Component& screen, const Ref<UiRect>& content, float x, float seconds);

}  // namespace game::ScreenMoves
