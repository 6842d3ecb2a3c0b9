/*
 * Declares the three levels of the trophy screen: the controller owns the layout and the
 * description panel, a shelf hands out its ready-made buttons in order, and a button links one
 * achievement to its record. Buttons point back to the controller, which is why it is declared
 * ahead of them.
 */
#pragma once

#include "engine/ui/ui.hpp"
#include "game/foundation/panel_animations.hpp"
#include "game/meta/achievements_manager.hpp"

namespace game {

class TrophiesPanelController;

/// A trophy on a shelf, which tells its story when pressed.
class TrophyButton final : public Component {
public:
    static void Describe(Schema<TrophyButton>& schema);

    void Initialize(const AchievementDefinition& definition, const AchievementSaveData& record);
    void ShowDescription();

    // Assigned by FillShelves right after the button is created; ShowDescription dereferences it,
    // so it must be set before a press.
    Ref<TrophiesPanelController> controller;

private:
    void OnCreated() override { buttonImage = Object().Get<UiImage>(); }

    Ref<UiText> percentText;

    Ref<UiImage> buttonImage;
    const AchievementDefinition* assignedAchievement = nullptr;
    const AchievementSaveData* assignedData = nullptr;
};

/// A row of trophy buttons, switched on one by one.
class TrophiesShelf final : public Component {
public:
    // Gives out the next unused button. Asking for more than the shelf holds throws.
    TrophyButton& CreateButton(const AchievementDefinition& definition, const AchievementSaveData& record);

private:
    void OnCreated() override;

    std::vector<Ref<TrophyButton>> buttons;
    // Only ever grows, so a button is not handed out twice.
    std::size_t nextButtonIndex = 0;
};

/// Shows every achievement as a trophy, on shelves by category.
class TrophiesPanelController final : public Component, public IBackAction {
public:
    static void Describe(Schema<TrophiesPanelController>& schema);

    void ClosePanel();
    void OnBackAction() override { ClosePanel(); }

    void ShowAchivementDesctiption(std::string_view id);
    void CloseAchievementDescription() { descriptionPanel->Close(); }

    void OpenGetSkinPanel();
    void CloseSkinPanel();
    void SetSkin();
    /// The panel shows no progress towards a skin.
    void UpdateSkinProgress() {}

private:
    // The mask's top offset at progress 0, where the reveal starts and the closing ends.
    static constexpr float maskStartPosition = -2000;

    void OnCreated() override;
    void FillShelves();
    void SetRevealProgress(float progress);

    Ref<UiText> achievementsProgressText;
    Template<TrophiesShelf> shelfPrefab;
    Ref<SceneObject> shelfsHolder;
    Template<> categoryPlate;
    Ref<SmallPanelBehavior> descriptionPanel;
    Ref<UiText> titleText;
    Ref<UiText> descriptionText;
    Ref<UiImage> descriptionAchievemrntImage;
    Ref<SmallPanelBehavior> getSkinPanelObject;
    Ref<UiRect> maskTransform;
    Ref<UiRect> headerTransform;

    float maskTargetPosition = 0;
    // The header's own height as laid out, added to the mask's offset at each step of the reveal.
    float headerTransformOffsetToMask = 0;
    Ref<AchievementsManager> achievementsManager;
};

}  // namespace game
