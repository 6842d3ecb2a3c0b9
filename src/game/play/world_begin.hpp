#pragma once

#include "engine/ui/ui.hpp"
#include "game/foundation/back_manager.hpp"

namespace game {

/// The banner that introduces a world of the standard mode. While it is up, the back key does nothing.
class UI_WorldBegin final : public Component, public IBackAction {
public:
    static void Describe(Schema<UI_WorldBegin>& schema);

    /// Logs an error for a world that there is not.
    void InitializePanel(int worldId);
    void OnBackAction() override {}

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    Ref<UiText> worldIdText;
    Ref<UiText> worldNameText;
    Ref<UiImage> worldImage;
    /// One for each world, in order.
    std::vector<Sprite> worldImages;
};

/// Swings the banner's picture in, turns its lights up and fades its texts in.
class WorldBeginAnimation final : public Component {
public:
    static void Describe(Schema<WorldBeginAnimation>& schema);

private:
    void OnFirstFrame() override;
    void Play(void (WorldBeginAnimation::*step)(float), float time, float delay);
    void GeneralStep(float progress);
    void LightStep(float progress);
    void TextStep(float progress);

    std::vector<Ref<UiText>> texts;
    Ref<UiGraphic> backgroundImage;
    Ref<UiGraphic> gridImage;
    Ref<UiRect> generalImage;
    Color backgroundStartColor;
    Color backgroundEndColor;
    Color gridStartColor;
    Color gridEndColor;
    float generalAnimationTime = 1;
    float lightAnimationTime = 1;
    float lightDelay = 0.5F;
    float textAnimationTime = 0;
    float textAnimationDelay = 0;

    Vec2 generalDestination{};
    Vec2 generalStartPosition{};
};

}  // namespace game
