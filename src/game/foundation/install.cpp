#include "game/foundation/install.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/back_manager.hpp"
#include "game/foundation/event_relays.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/foundation/prefabs_factory.hpp"
#include "game/foundation/sound_players.hpp"
#include "game/foundation/user_preferences.hpp"

namespace game {

void InstallFoundation(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    registry.Add<Globals, UserPreferences, LanguageController, BackManager>();
    registry.Add<AudioController, AudioIndividualPlayer, PlaySound, SoundController>();
    registry.Add<PrefabsFactory, AnimationEvents, Vector2Event>();
}

}  // namespace game
