/*
 * Slides a full screen in on its first frame and out on the back action. Creation registers it for
 * the back key and hides the shadow; the first frame measures the canvas, places the parts outside
 * the view and starts their tweens. Leaving runs the moves in reverse and destroys the object on a
 * timer.
 */
#include "game/screens/sliding_screen.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/screen_moves.hpp"

namespace game {
namespace {

using namespace ScreenMoves;

constexpr float TOP_PANEL_SECONDS = 0.3F;
constexpr TweenOptions SHADOW_IN{.time = 0.4F, .ease = Ease::Linear};
constexpr TweenOptions SHADOW_OUT{.time = 0.2F, .delay = 0.1F, .ease = Ease::Linear};
constexpr float CONTENT_IN_SECONDS = 0.4F;
constexpr float CONTENT_OUT_SECONDS = 0.2F;
// Must cover the slowest exit tween. The shadow ends at 0.1 + 0.2 = 0.3 seconds and the top panel
// at 0.3, while the content is gone after 0.2.
constexpr float EXIT_SECONDS = 0.3F;

}  // namespace

void SlidingScreen::Describe(Schema<SlidingScreen>& schema) {
    schema.Field("ShadowPanel", &SlidingScreen::ShadowPanel)
        .Field("ScalableContent", &SlidingScreen::ScalableContent)
        .Field("TopPanel", &SlidingScreen::TopPanel)
        .Operation("OnBackAction", &SlidingScreen::OnBackAction);
}

void SlidingScreen::OnCreated() {
    BackManager::instance()->RegisterObject(*this);
    // It is drawn once before its first frame.
    ShadowPanel->SetAlpha(0);
}

void SlidingScreen::OnFirstFrame() {
    ScreenWidth = Object().Get<CanvasScaler>().ScreenSize().x;
    ScalableContent->SetAnchoredX(ScreenWidth);
    TopPanel->SetAnchoredY(TOP_PANEL_HIDDEN_Y);
    Object().Get<UiRect>().RebuildLayout();

    FadeShadow(*this, ShadowPanel, 1, SHADOW_IN);
    MoveTopPanel(*this, TopPanel, 0, TOP_PANEL_SECONDS);
    MoveContent(*this, ScalableContent, 0, CONTENT_IN_SECONDS);
}

void SlidingScreen::OnBackAction() {
    if (std::exchange(leaving, true)) return;
    BackManager::instance()->UnregisterObject(*this);
    AudioController::instance()->PlayButtonSound();
    Object().Get<CanvasGroup>().SetInteractable(false);

    // Entry tweens may still be running, and would pull the same parts back into view against the
    // exit moves.
    Object().StopTweens();
    FadeShadow(*this, ShadowPanel, 0, SHADOW_OUT);
    MoveTopPanel(*this, TopPanel, TOP_PANEL_HIDDEN_Y, TOP_PANEL_SECONDS);
    MoveContent(*this, ScalableContent, ScreenWidth, CONTENT_OUT_SECONDS);
    Object().DestroyAfter(EXIT_SECONDS);
}

}  // namespace game
