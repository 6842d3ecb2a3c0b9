/*
 * Fills the card that announces a level and plays its exit. Initialize reads the chosen level from
 * the globals, and AnimatePanel then makes the card visible at once, swings the referee and fades
 * the panel out. The end of the fade destroys the object, so a card can be shown just once.
 */
#include "game/play/hud/level_info_panel.hpp"

#include "game/foundation/globals.hpp"
#include "game/foundation/sound_players.hpp"

namespace game {
namespace {

constexpr float FADE_TIME = 0.5F;
constexpr float SWING_ANGLE = 45;
constexpr float SWING_TIME = 0.4F;
constexpr float SWING_LAG = 0.1F;

}  // namespace

void LevelInfoPanel::Describe(Schema<LevelInfoPanel>& schema) {
    schema.Field("levelIdText", &LevelInfoPanel::levelIdText)
        .Field("worldsVisuals", &LevelInfoPanel::worldsVisuals)
        .Field("ShadowPanel", &LevelInfoPanel::ShadowPanel)
        .Field("Referee", &LevelInfoPanel::Referee)
        .Field("levelStartSound", &LevelInfoPanel::levelStartSound);
}

void LevelInfoPanel::Initialize() {
    const LevelData& level = *Globals::instance()->gameData.LevelData();
    levelIdText->SetText(std::to_string(level.absoluteLevelId));
    ShadowPanel->Object().FindInChildren<UiImage>()->sprite = worldsVisuals->Of(level.worldId).WorldBackground;
}

void LevelInfoPanel::AnimatePanel(float delay) {
    AudioIndividualPlayer::CreateIndividualPlayer(*levelStartSound);
    ShadowPanel->SetAlpha(1);
    // The swing ends 0.1 + 0.4 = 0.5 s after `delay`, together with the 0.5 s fade. A longer one
    // would outlast the object.
    Tween(0, SWING_ANGLE, {.time = SWING_TIME, .delay = delay + SWING_LAG, .ease = Ease::InBack},
          [this](float angle) { Referee->SetLocalAngle(angle); });
    Tween(1, 0, {.time = FADE_TIME, .delay = delay, .ease = Ease::Linear}, [this](float alpha) {
        ShadowPanel->SetAlpha(alpha);
    }).OnComplete([this] { Object().Destroy(); });
}

}  // namespace game
