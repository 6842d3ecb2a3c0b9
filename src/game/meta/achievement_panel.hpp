#pragma once

#include "game/meta/cabinet_controller.hpp"

namespace game {

/// The achievements screen: the current cabinet over the achievements still to claim, and a tab of finished cabinets.
class UI_AchievementPanelController final : public Component, public IBackAction {
public:
    static void Describe(Schema<UI_AchievementPanelController>& schema);

    /// Builds the list and slides in. Whoever creates the screen calls it.
    void Initialize();
    void OnTabPressed(int tabIndex);
    void ScrollViewMoved(float position);
    void OnBackAction() override;

    /// Holds up other claims while a trophy flies, then puts it into the cabinet, whatever has become of its entry.
    void AwaitTrophy(const AchievementDefinition& definition, float seconds);
    void RegisterCurrentlyClaimingReward(const AchievementDefinition& definition) { achievementToClaim = &definition; }
    static void ToggleRewardClaims(bool enable, bool grayOut);

private:
    static constexpr std::size_t batchSize = 6;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override { BackManager::instance()->RegisterObject(*this); }
    void OnDisabled() override;

    void ShowUnlockedCount();
    void ShowTab(UiImage& tab, UiText& label, bool active) const;

    Placement InList() const { return {.parent = AchievementsLayoutGroup.Get()}; }
    void PopulateLayoutWithElements();
    void SpawnNextBatch();
    void InstantiateElement(const AchievementDefinition& definition);
    void ShowCurrentCabinet();
    void ShowCompletedCabinets();
    UI_CabinetController& CreateCabinet(const CabinetData& cabinet);

    void RefreshRewardClaims();
    Routine LandTrophyAfter(float seconds);
    void ClaimAchievementReward(const AchievementDefinition& definition);
    void FinishCurrentCabinet();
    bool PlaceStrayTrophies();

    Asset<game::ListOfCabinets> ListOfCabinets;
    Asset<AchievementsLibrary> ListOfAchievements;
    Ref<SceneObject> AchievementsLayoutGroup;
    Ref<ScrollView> scroll;
    Ref<CanvasGroup> ShadowPanel;
    Ref<UiRect> ScalableContent;
    Ref<UiRect> TopPanel;
    /// Optional: a claimed trophy lands in its slot.
    Ref<AudioSource> trophyPlaceSound;
    Template<UI_CabinetController> smallCabinetPrefab;
    Template<UI_CabinetController> bigCabinetPrefab;
    Template<UI_AchievementElementController> unlockedElementPrefab;
    Template<UI_AchievementElementController> inProgressElementPrefab;
    Template<UI_AchievementElementController> lockedElementPrefab;
    Template<> everythingCompletedPrefab;
    Template<> noCabinetsPrefab;
    Ref<UiImage> TabItem_0;
    Ref<UiImage> TabItem_1;
    Ref<UiText> TabItemText_0;
    Ref<UiText> TabItemText_1;
    Ref<UiText> AchievementProgress;
    Sprite activeSprite;
    Sprite inactiveSprite;
    Color activeColor;
    Color inactiveColor;

    /// With the player's progress in them.
    game::ListOfCabinets cabinets;
    CabinetData* currentCabinet = nullptr;
    Ref<UI_CabinetController> currentCabinetUI;
    float ScreenWidth = 0;
    int currentTabIndex = 0;
    std::vector<const AchievementDefinition*> achievementDefinitions;
    std::size_t currentSpawnedDefinitionIndex = 0;
    /// The one whose trophy is in the air.
    const AchievementDefinition* achievementToClaim = nullptr;
};

}  // namespace game
