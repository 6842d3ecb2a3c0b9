#pragma once

#include "engine/ui/text.hpp"
#include "game/prelude.hpp"

// The developers' tools. Their templates are in Prefabs/Debug.
namespace game {

/// A hidden button that, pressed often enough, unlocks every mode and level for this run.
class DebugModeButton final : public Component {
public:
    static void Describe(Schema<DebugModeButton>& schema);

    void OnButtonPressed();

private:
    Routine ShowNotice();

    Ref<UiText> DebugModeText;
    int clickCount = 0;
    int requiredForDebug = 100;
};

/// A panel for trying out the platform's game services.
class GPGSTester final : public Component {
public:
    static void Describe(Schema<GPGSTester>& schema);

    /// Signing in is the start-up's business, and the services have no signing out.
    void LoginOrLogout() {}
    void SaveGame();
    void LoadGame();
    void ShowSavedGames();
    void ShowAchivements();
    void SyncWithGoogle();
    void LogMessage(const std::string& message);

private:
    void OnFirstFrame() override;

    Ref<UiText> loginText;
};

/// Shows the frame time and the frame rate in a text on an unscaled canvas.
class FPSDisplay final : public Component {
public:
    static void Describe(Schema<FPSDisplay>& schema);

private:
    void OnCreated() override { Object().KeepAcrossScenes(); }
    void OnFirstFrame() override;
    void OnFrame() override;
    Color ColorFor(float framesPerSecond) const;

    Ref<UiText> label;
    int targetFramerate = 60;
    Color greenColor{0, 1, 0};
    Color yellowColor{0.949F, 1, 0};
    Color orangeColor{1, 0.647F, 0};
    Color redColor{1, 0, 0};
    /// Smoothed over the last frames.
    float deltaTime = 0;
};

/// Reloads the scene when R is pressed.
class RestartScene final : public Component {
    void OnFrame() override;
};

/// Sets off an effect at the origin when A is pressed.
class ParticleTriger final : public Component {
public:
    static void Describe(Schema<ParticleTriger>& schema);

private:
    void OnFrame() override;

    Template<> explosion;
};

}  // namespace game
