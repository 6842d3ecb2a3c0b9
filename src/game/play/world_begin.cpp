/*
 * Fills and animates the banner that opens a world. UI_WorldBegin registers for the back key,
 * announces the banner on its first frame, and takes its picture and texts from InitializePanel.
 * WorldBeginAnimation works apart from it: Play drives three step functions with a progress from 0
 * to 1, each with its own time and delay, and each step turns that progress into positions,
 * colours or alpha.
 */
#include "game/play/world_begin.hpp"

#include "game/foundation/game_actions.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/play/game_mode_data.hpp"

namespace game {
namespace {

constexpr float STARTING_ANGLE = -45;

}  // namespace

void UI_WorldBegin::Describe(Schema<UI_WorldBegin>& schema) {
    schema.Field("worldIdText", &UI_WorldBegin::worldIdText)
        .Field("worldNameText", &UI_WorldBegin::worldNameText)
        .Field("worldImage", &UI_WorldBegin::worldImage)
        .Field("worldImages", &UI_WorldBegin::worldImages);
}

void UI_WorldBegin::OnCreated() {
    BackManager::instance()->RegisterObject(*this);
}

void UI_WorldBegin::OnFirstFrame() {
    GameActions::OnWorldBegin.Raise();
}

void UI_WorldBegin::InitializePanel(int worldId) {
    const WorldData* world = GameModeDataManager::instance()->GetGameModeData(GameMode::Standard)->GetWorld(worldId);
    // World ids count from 1 while the pictures count from 0: with five pictures, world 5 shows
    // index 4 and world 6 is logged. The check precedes every change, so a refused world leaves
    // the panel as it was.
    if (!world || worldId > std::ssize(worldImages)) return LogError("There is no banner for world {}", worldId);
    worldImage->sprite = worldImages[static_cast<std::size_t>(worldId - 1)];
    // The number is joined straight to the translated text, so any space between them must be part
    // of the translation.
    worldIdText->SetText(LanguageController::GetStringWithNewLinesAndSpaces("WorldBegin_Level") +
                         std::to_string(worldId));
    worldNameText->SetText(LanguageController::GetStringWithNewLinesAndSpaces(world->worldName));
}

void WorldBeginAnimation::Describe(Schema<WorldBeginAnimation>& schema) {
    schema.Field("texts", &WorldBeginAnimation::texts)
        .Field("backgroundImage", &WorldBeginAnimation::backgroundImage)
        .Field("gridImage", &WorldBeginAnimation::gridImage)
        .Field("generalImage", &WorldBeginAnimation::generalImage)
        .Field("backgroundStartColor", &WorldBeginAnimation::backgroundStartColor)
        .Field("backgroundEndColor", &WorldBeginAnimation::backgroundEndColor)
        .Field("gridStartColor", &WorldBeginAnimation::gridStartColor)
        .Field("gridEndColor", &WorldBeginAnimation::gridEndColor)
        .Field("generalAnimationTime", &WorldBeginAnimation::generalAnimationTime)
        .Field("lightAnimationTime", &WorldBeginAnimation::lightAnimationTime)
        .Field("lightDelay", &WorldBeginAnimation::lightDelay)
        .Field("textAnimationTime", &WorldBeginAnimation::textAnimationTime)
        .Field("textAnimationDelay", &WorldBeginAnimation::textAnimationDelay);
}

void WorldBeginAnimation::OnFirstFrame() {
    // The place set in the scene is where the swing ends. It has to be read before the first Play,
    // which moves the picture at once.
    generalDestination = generalImage->AnchoredPosition();
    // This is an anchored position in its own right, not an offset from the destination: a picture
    // 800 wide and 600 high starts at (800, -600).
    generalStartPosition = {generalImage->Width(), -generalImage->Height()};
    Play(&WorldBeginAnimation::GeneralStep, generalAnimationTime, 0);
    Play(&WorldBeginAnimation::LightStep, lightAnimationTime, lightDelay);
    Play(&WorldBeginAnimation::TextStep, textAnimationTime, textAnimationDelay);
}

// Applies progress 0 immediately and then tweens to 1. Without that first call, a step with a
// delay could show its final scene look until the delay is over. A step therefore has to work from
// progress alone and bear being called before its tween starts.
void WorldBeginAnimation::Play(void (WorldBeginAnimation::*step)(float), float time, float delay) {
    (this->*step)(0);
    Tween(0, 1, {.time = time, .delay = delay, .ease = Ease::OutSine}, step);
}

void WorldBeginAnimation::GeneralStep(float progress) {
    generalImage->SetAnchoredPosition(Lerp(generalStartPosition, generalDestination, progress));
    // The tilt goes from -45 through -22.5 at half progress to 0, in step with the slide above.
    generalImage->Object().SetLocalAngle(Lerp(STARTING_ANGLE, 0, progress));
}

void WorldBeginAnimation::LightStep(float progress) {
    backgroundImage->color = Lerp(backgroundStartColor, backgroundEndColor, progress);
    gridImage->color = Lerp(gridStartColor, gridEndColor, progress);
}

void WorldBeginAnimation::TextStep(float progress) {
    // Progress serves directly as alpha, so all the texts fade in together.
    for (const Ref<UiText>& text : texts) text->SetAlpha(progress);
}

}  // namespace game
