/*
 * Changes scenes behind an overlay that outlives them. LoadScene finds or makes the overlay, which
 * switches its canvas on, waits briefly, tells the OnSceneChange listeners and loads. The engine's
 * scene-changed event then switches the canvas off again.
 */
#include "game/foundation/loading_canvas_controller.hpp"

#include "engine/scene/scene.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/sound_players.hpp"

namespace game {
namespace {

constexpr std::string_view OVERLAY_TEMPLATE = "Prefabs/UI/LoadingCanvas";
constexpr float OVERLAY_SECONDS = 0.1F;

}  // namespace

void LoadingCanvasController::Describe(Schema<LoadingCanvasController>& schema) {
    schema.Field("splashscreenSound", &LoadingCanvasController::splashscreenSound);
}

void LoadingCanvasController::LoadScene(std::string_view sceneName) {
    // Making the overlay may fail. The failure is contained here, and the second search below
    // decides whether to load with the overlay or without it.
    if (!FindInScene<LoadingCanvasController>()) Guarded([] { Instantiate(OVERLAY_TEMPLATE); });

    if (auto* overlay = FindInScene<LoadingCanvasController>()) {
        overlay->StartLoadingCanvasAnimation(sceneName);
    } else {
        LoadSceneNoLoadingPanel(sceneName);
    }
}

void LoadingCanvasController::LoadSceneNoLoadingPanel(std::string_view sceneName) {
    engine::LoadScene(sceneName);
}

void LoadingCanvasController::OnCreated() {
    canvas = Object().Get<Canvas>();
    SceneChanged().Subscribe(this, &LoadingCanvasController::OnActiveSceneChanged);
    // The overlay has to survive the load that it covers, since it also has to hide itself
    // afterwards.
    Object().KeepAcrossScenes();
    AudioController::instance()->SetStartingAudioValues();
    AudioIndividualPlayer::CreateIndividualPlayer(*splashscreenSound);
}

void LoadingCanvasController::StartLoadingCanvasAnimation(std::string_view scene) {
    canvas->SetEnabled(true);
    // Copied into the member because the load happens after a wait, when the text behind the
    // caller's view may be gone.
    sceneName = scene;
    Start(AppearLoadingScreen());
}

Routine LoadingCanvasController::AppearLoadingScreen() {
    // Gives the overlay time to be drawn before the load starts.
    co_await Seconds(OVERLAY_SECONDS);
    StartLoadingAsyncScene();
}

void LoadingCanvasController::StartLoadingAsyncScene() {
    OnSceneChange.Raise(sceneName);
    engine::LoadScene(sceneName);
    LogInfo("{}", sceneName);
}

}  // namespace game
