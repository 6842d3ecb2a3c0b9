#pragma once

#include "engine/ui/ui.hpp"
#include "game/play/level_data.hpp"
#include "game/prelude.hpp"

namespace game {

/// The main menu's short cut to a mode. While that is closed it shows the stars that open it.
class GameModeButton final : public Component {
public:
    static void Describe(Schema<GameModeButton>& schema);

    /// `withExplosion` keeps it shut for a moment and then bursts it open.
    void SetUnlocked(bool unlock, bool withExplosion);

    GameMode gameMode = GameMode::Non;

private:
    void OnCreated() override { modeButton = Object().Get<UiButton>(); }
    Routine BurstOpen();
    void ShowOpen(bool open);

    Ref<SceneObject> starsRequired;
    Ref<SceneObject> explosionParticles;
    Ref<UiButton> modeButton;
};

/// Shows the stars collected in some modes, out of all that they can give.
class ModeStarsCounter final : public Component {
public:
    static void Describe(Schema<ModeStarsCounter>& schema);

    /// For a screen that learns its mode after it is made.
    void SetMode(GameMode mode) { gameModesToSearch = {mode}; }

private:
    void OnFirstFrame() override;

    Ref<UiText> starsText;
    std::vector<GameMode> gameModesToSearch;
};

/// Opens the skins menu that fits the screen.
class SkinsButtonMainMenu final : public Component {
public:
    static void Describe(Schema<SkinsButtonMainMenu>& schema);

    void OnSkinsButtonPressed();

private:
    Ref<UiText> skinsCount;
};

}  // namespace game
