#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/ui/canvas.hpp"
#include "game/prelude.hpp"

namespace game {

inline constexpr std::string_view MAIN_MENU_SCENE = "MainMenu";
inline constexpr std::string_view GAME_ROOM_SCENE = "GameRoom";

/// The overlay that covers a change of scene. It is made on first use and lasts the whole run.
class LoadingCanvasController final : public Component {
public:
    static void Describe(Schema<LoadingCanvasController>& schema);

    /// Shows the overlay for a moment, then loads.
    static void LoadScene(std::string_view sceneName);
    static void LoadSceneNoLoadingPanel(std::string_view sceneName);

    /// Raised with the scene's name just before it is loaded behind the overlay.
    static inline Event<const std::string&> OnSceneChange;

private:
    void OnCreated() override;

    void StartLoadingCanvasAnimation(std::string_view scene);
    Routine AppearLoadingScreen();
    void StartLoadingAsyncScene();
    void OnActiveSceneChanged(const std::string& /*from*/, const std::string& /*to*/) { DisappearLoadingScreen(); }
    void DisappearLoadingScreen() { canvas->SetEnabled(false); }

    std::string sceneName;
    Ref<Canvas> canvas;
    Ref<AudioSource> splashscreenSound;
};

}  // namespace game
