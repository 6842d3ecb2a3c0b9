#include <fmt/core.h>

#include "desktop/services/system_sheet.hpp"
#include "drive/driver.hpp"
#include "engine/scene/scene.hpp"
#include "game/foundation/loading_canvas_controller.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/game_mode_data.hpp"
#include "game/play/gameplaye_helper.hpp"
#include "game/play/input_controller.hpp"
#include "game/play/tutorial_grey_out.hpp"

namespace drive {
namespace {

using engine::FindInScene;
using game::GameController;

constexpr double LONGEST_START_UP = 60;
/// Long enough for a change of scene that is under way to happen.
constexpr double SETTLING_TIME = 0.2;
/// By then a tutorial has slid in.
constexpr double TUTORIAL_READING_TIME = 0.5;
/// By then the intro panel or the tutorial has gone. Every level's solution counts from this moment.
constexpr double OPENING_TIME = 1.1;
constexpr auto CLOSE_TUTORIAL = "OnOkButtonPressed";

bool IsPastStartUp() {
    return engine::SceneName() == game::MAIN_MENU_SCENE || engine::SceneName() == game::GAME_ROOM_SCENE;
}

bool IsAimingAllowed() {
    const auto* input = FindInScene<game::InputController>();
    return input && input->IsInputEnabled();
}

/// Null outside a level.
const GameController* Room() {
    const auto* room = FindInScene<GameController>();
    return room && room->Played().LevelData() ? room : nullptr;
}

std::string NameOf(game::LevelOutcome outcome) {
    return outcome == game::LevelOutcome::Won ? "won" : outcome == game::LevelOutcome::Lost ? "lost" : "playing";
}

void RunUntilSceneIsAsOldAs(Driver& driver, double seconds) {
    driver.Wait(seconds - engine::Time::SinceSceneLoad());
}

void DismissSystemSheets() {
    for (desktop::SystemSheet* sheet : engine::FindAllInScene<desktop::SystemSheet>()) sheet->Dismiss();
}

bool ClosesTutorial(const PressableButton& button) {
    return std::ranges::count(button.operations, CLOSE_TUTORIAL) > 0;
}

void LiftGreyOut() {
    if (auto* greyOut = FindInScene<game::TutorialGreyOut>()) greyOut->RevertOrderInLayer();
}

}  // namespace

void Driver::Level(game::GameMode mode, int absoluteLevelId) {
    if (app.Runtime().IsPaused()) throw CommandError("the app is paused");
    if (!WaitUntil(IsPastStartUp, LONGEST_START_UP)) throw CommandError("the game does not start");
    const game::GameModeData* catalogue = game::GameModeDataManager::instance()->GetGameModeData(mode);
    const game::LevelData* level = catalogue ? catalogue->GetLevel(absoluteLevelId) : nullptr;
    if (!level) throw CommandError(fmt::format("there is no level {} {}", engine::EnumName(mode), absoluteLevelId));

    DismissSystemSheets();
    Wait(SETTLING_TIME);
    // The old scene may have opened another meanwhile.
    DismissSystemSheets();
    game::GameplayeHelper::InitializeGameData(mode, *level);
    engine::GameRandom() = engine::Random(absoluteLevelId);
    game::LoadingCanvasController::LoadSceneNoLoadingPanel(game::GAME_ROOM_SCENE);
    RunFrames();
    if (!Room() || !Room()->ActionsAllowed()) throw CommandError("the level cannot be played");
    AwaitOpening();
}

void Driver::AwaitOpening() {
    RunUntilSceneIsAsOldAs(*this, TUTORIAL_READING_TIME);
    if (std::ranges::any_of(Buttons(), ClosesTutorial)) {
        Tap(CLOSE_TUTORIAL);
        WaitUntil(IsAimingAllowed, OPENING_TIME);
    }
    RunUntilSceneIsAsOldAs(*this, OPENING_TIME);
    // The grey-out has waited for the tutorial or the intro card to close.
    LiftGreyOut();
    if (!IsAimingAllowed()) throw CommandError("the level does not let the player aim");
}

void Driver::Shoot(Vec2 worldPoint) {
    if (!FindInScene<game::InputController>()) throw CommandError("no level is being played");
    if (!IsAimingAllowed()) return RunFrames(2);

    // The middle of the screen is free of buttons, whereas the point may lie under one, or off the screen.
    Press(ScreenSize() / 2.0F);
    Release(Flipped(engine::Camera::Main()->WorldToScreen(worldPoint)));
}

engine::Json Driver::State() {
    engine::Json state = engine::Json::Object{{"scene", engine::SceneName()}, {"money", game::PlayerCurrency::Money()}};
    if (const GameController* room = Room()) {
        state.Set("mode", std::string(engine::EnumName(room->Played().Mode())));
        state.Set("level", room->CurrentLevelID());
        state.Set("ballsLeft", room->BulletsLeft());
        state.Set("enemies", room->EnemiesLeft());
        state.Set("gates", room->GatesLeft());
        state.Set("outcome", NameOf(room->Outcome()));
    }
    return state;
}

}  // namespace drive
