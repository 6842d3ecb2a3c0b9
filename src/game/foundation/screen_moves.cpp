/*
 * Starts tweens from the current alpha or position to a given target, so that a move begun halfway
 * goes on from there without a jump.
 */
#include "game/foundation/screen_moves.hpp"

namespace game::ScreenMoves {

void FadeShadow(Component& screen, const Ref<CanvasGroup>& shadow, float alpha, const TweenOptions& options) {
    // The lambda keeps its own copy of the `Ref`, because it is called after this function has
    // returned.
    screen.Tween(shadow->Alpha(), alpha, options, [shadow](float value) { shadow->SetAlpha(value); });
}

void MoveTopPanel(Component& screen, const Ref<UiRect>& topPanel, float y, float seconds) {
    screen.Tween(topPanel->AnchoredPosition().y, y, {.time = seconds, .ease = Ease::OutCubic},
                 [topPanel](float value) { topPanel->SetAnchoredY(value); });
}

void MoveContent(Component& screen, const Ref<UiRect>& content, float x, float seconds) {
    screen.Tween(content->AnchoredPosition().x, x, {.time = seconds, .ease = Ease::OutQuad},
                 [content](float value) { content->SetAnchoredX(value); });
}

}  // namespace game::ScreenMoves
