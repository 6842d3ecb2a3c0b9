#include "game/screens/sliding_screen.hpp"

#include "game/foundation/audio_controller.hpp"

namespace game {
namespace {

constexpr float TOP_PANEL_HIDDEN_Y = 250;
constexpr TweenOptions TOP_PANEL_MOVE{.time = 0.3F, .ease = Ease::OutCubic};
constexpr TweenOptions SHADOW_IN{.time = 0.4F, .ease = Ease::Linear};
constexpr TweenOptions SHADOW_OUT{.time = 0.2F, .delay = 0.1F, .ease = Ease::Linear};
constexpr float CONTENT_IN_SECONDS = 0.4F;
constexpr float CONTENT_OUT_SECONDS = 0.2F;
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

    FadeShadow(1, SHADOW_IN);
    MoveTopPanel(0);
    MoveContent(0, CONTENT_IN_SECONDS);
}

void SlidingScreen::OnBackAction() {
    if (std::exchange(leaving, true)) return;
    BackManager::instance()->UnregisterObject(*this);
    AudioController::instance()->PlayButtonSound();
    Object().Get<CanvasGroup>().SetInteractable(false);

    Object().StopTweens();
    FadeShadow(0, SHADOW_OUT);
    MoveTopPanel(TOP_PANEL_HIDDEN_Y);
    MoveContent(ScreenWidth, CONTENT_OUT_SECONDS);
    Object().DestroyAfter(EXIT_SECONDS);
}

void SlidingScreen::FadeShadow(float alpha, const TweenOptions& options) {
    Tween(ShadowPanel->Alpha(), alpha, options, [this](float value) { ShadowPanel->SetAlpha(value); });
}

void SlidingScreen::MoveTopPanel(float y) {
    Tween(TopPanel->AnchoredPosition().y, y, TOP_PANEL_MOVE, [this](float value) { TopPanel->SetAnchoredY(value); });
}

void SlidingScreen::MoveContent(float x, float seconds) {
    Tween(ScalableContent->AnchoredPosition().x, x, {.time = seconds, .ease = Ease::OutQuad},
          [this](float value) { ScalableContent->SetAnchoredX(value); });
}

}  // namespace game
