/*
 * Hands the foundation's component types to the runtime's component registry, as template
 * arguments in groups of related types. The types come from the headers included above, so a new
 * entry in a list needs its header here too.
 */
#include "game/foundation/install.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/foundation/aspect_scalers.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/back_manager.hpp"
#include "game/foundation/debug_tools.hpp"
#include "game/foundation/drawing_helpers.hpp"
#include "game/foundation/event_relays.hpp"
#include "game/foundation/fit_camera_width.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/foundation/loading_canvas_controller.hpp"
#include "game/foundation/loading_scene_controller.hpp"
#include "game/foundation/markers.hpp"
#include "game/foundation/notch_adjustments.hpp"
#include "game/foundation/panel_animations.hpp"
#include "game/foundation/particle_detacher.hpp"
#include "game/foundation/prefabs_factory.hpp"
#include "game/foundation/screen_helpers.hpp"
#include "game/foundation/sound_players.hpp"
#include "game/foundation/translated_text.hpp"
#include "game/foundation/user_preferences.hpp"

namespace game {

void InstallFoundation(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    registry.Add<Globals, UserPreferences, LanguageController, BackManager>();
    registry.Add<AudioController, AudioIndividualPlayer, PlaySound, SoundController>();
    registry
        .Add<PrefabsFactory, AnimationEvents, Vector2Event, ParticleDetacher, MakeMaterialCopy, AttachmentsSetter>();
    // The first runs the start-up and ends it by asking the second to load the menu.
    registry.Add<LoadingSceneController, LoadingCanvasController>();
    registry.Add<GetTranslatedText, GetRawTranslatedText, LanguageBasedSprite>();
    // The last of these also registers with the BackManager while it is open.
    registry.Add<CanvasPanelAnimation, PopUpPanelAnimator, SmallPanelBehavior>();
    registry.Add<CanvasScalerMatchToAspectRation, CustomElementScaler, CustomElementScalerThickAndThin>();
    registry.Add<FitCameraWidth, FitRectToChild, CharacterRenderer, ScrollRawImage>();
    // These check for a notch when they are created, except GameRoomUINotchAdjustment, which waits
    // until it is handed the row to move.
    registry.Add<LevelPickerNotchAdjustment, MainMenuLogoNotchAdjustment, SkinsPanelCloseButtonNotchAdjustment,
                 WorldBeginNotchAdjustment, GameRoomUINotchAdjustment>();
    // EnableOnAwake acts once, on creation. The other three have no behaviour of their own and are
    // registered purely as markers that an object can carry.
    registry.Add<EnableOnAwake, EditorStaticBatching, SpritesPivotAutomation, TestAnalytics>();
    registry.Add<DebugModeButton, GPGSTester, FPSDisplay, RestartScene, ParticleTriger>();
}

}  // namespace game
