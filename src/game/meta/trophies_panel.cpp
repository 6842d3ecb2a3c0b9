/*
 * Fills the trophy shelves, slides the panel in and out, and shows the story of a pressed trophy.
 * On creation the controller walks the sorted achievements, adds headings and shelves, and has
 * each shelf switch on and fill its next button. A press travels back by id: the button calls the
 * controller, which looks the achievement up again and opens the description panel. Opening and
 * closing share SetRevealProgress, run from 0 to 1 and from 1 to 0.
 */
#include "game/meta/trophies_panel.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/language_controller.hpp"

namespace game {
namespace {

// The shelf prefab must hold at least this many buttons, or CreateButton runs past the end of its
// list and `at` throws.
constexpr int TROPHIES_PER_SHELF = 4;

// Shared by the shelf button and the description panel, so that both choose the picture by the
// same rule.
const Sprite& IconOf(const AchievementDefinition& definition, const AchievementSaveData& record) {
    return record.IsUnlocked() ? definition.unlockedSprite : definition.lockedSprite;
}

}  // namespace

void TrophyButton::Describe(Schema<TrophyButton>& schema) {
    schema.Field("percentText", &TrophyButton::percentText)
        .Operation("ShowDescription", &TrophyButton::ShowDescription);
}

// Keeps pointers to both arguments, so the definition and the record must outlive the button.
void TrophyButton::Initialize(const AchievementDefinition& definition, const AchievementSaveData& record) {
    assignedAchievement = &definition;
    assignedData = &record;
    buttonImage->sprite = IconOf(definition, record);
    // The cast drops the fraction: 99.9 would read 99%, not 100%.
    percentText->SetText(fmt::format("{}%", static_cast<int>(assignedData->CompletionPercent())));
}

void TrophyButton::ShowDescription() {
    controller->ShowAchivementDesctiption(assignedAchievement->GPGSId);
}

void TrophiesShelf::OnCreated() {
    // Inactive buttons are included so that those already switched off in the prefab are found
    // too. All start hidden, which leaves the unused places of a half-filled shelf empty.
    for (TrophyButton* button : Object().FindAllInChildren<TrophyButton>(Inactive::Include)) {
        buttons.emplace_back(button);
        button->Object().SetActive(false);
    }
}

TrophyButton& TrophiesShelf::CreateButton(const AchievementDefinition& definition, const AchievementSaveData& record) {
    TrophyButton& button = *buttons.at(nextButtonIndex++);
    button.Object().SetActive(true);
    button.Initialize(definition, record);
    return button;
}

void TrophiesPanelController::Describe(Schema<TrophiesPanelController>& schema) {
    using Self = TrophiesPanelController;
    schema.Field("achievementsProgressText", &Self::achievementsProgressText)
        .Field("shelfPrefab", &Self::shelfPrefab)
        .Field("shelfsHolder", &Self::shelfsHolder)
        .Field("categoryPlate", &Self::categoryPlate)
        .Field("descriptionPanel", &Self::descriptionPanel)
        .Field("titleText", &Self::titleText)
        .Field("descriptionText", &Self::descriptionText)
        .Field("descriptionAchievemrntImage", &Self::descriptionAchievemrntImage)
        .Field("getSkinPanelObject", &Self::getSkinPanelObject)
        .Field("maskTransform", &Self::maskTransform)
        .Field("headerTransform", &Self::headerTransform)
        .Operation("ClosePanel", &Self::ClosePanel)
        .Operation("CloseAchievementDescription", &Self::CloseAchievementDescription)
        .Operation("OpenGetSkinPanel", &Self::OpenGetSkinPanel)
        .Operation("CloseSkinPanel", &Self::CloseSkinPanel)
        .Operation("SetSkin", &Self::SetSkin)
        .Operation("UpdateSkinProgress", &Self::UpdateSkinProgress);
}

void TrophiesPanelController::OnCreated() {
    achievementsManager = AchievementsManager::instance();
    achievementsProgressText->SetText(fmt::format("{}/{}", achievementsManager->GetUnlockedAchievementsCount(),
                                                  achievementsManager->GetTotalAchievementsCount()));
    FillShelves();

    // Both resting positions are read before SetRevealProgress(0) moves the two transforms; read
    // later, they would give the starting position as the target.
    maskTargetPosition = maskTransform->TopOffset();
    headerTransformOffsetToMask = headerTransform->AnchoredPosition().y;
    BackManager::instance()->RegisterObject(*this);
    SetRevealProgress(0);
    Tween(0, 1, {.time = 1, .ease = Ease::OutQuint}, &TrophiesPanelController::SetRevealProgress);
}

void TrophiesPanelController::FillShelves() {
    const Placement inHolder{.parent = shelfsHolder.Get()};
    std::optional<std::string_view> category;
    TrophiesShelf* shelf = nullptr;
    int inCategory = 0;
    for (const AchievementDefinition* definition : achievementsManager->achievementsLibrary->GetSortedAchievements()) {
        const AchievementSaveData* record = achievementsManager->GetAchievementSaveData(definition->GPGSId);
        // Skipped before the category check, so a category whose achievements all lack a record
        // gets no heading.
        if (!record) continue;
        // The empty optional differs from any name, so the first achievement gets a heading too.
        // This counts on the sorted list keeping a category together: one that came back later
        // would get a second heading.
        if (category != definition->category) {
            category = definition->category;
            inCategory = 0;
            UiText* heading = categoryPlate.Instantiate(inHolder).FindInChildren<UiText>();
            heading->SetText(LanguageController::GetString(*category));
        }
        // A new shelf starts at counts 0, 4, 8 and so on: six trophies in a category make one
        // shelf of four and one of two. Resetting the count with the category also ensures that a
        // heading is followed by a fresh shelf.
        if (inCategory++ % TROPHIES_PER_SHELF == 0) shelf = &shelfPrefab.Instantiate(inHolder);
        shelf->CreateButton(*definition, *record).controller = *this;
    }
}

void TrophiesPanelController::SetRevealProgress(float progress) {
    // Lerp runs from -2000 to the resting offset; with a resting offset of 0, half progress gives
    // -1000. The header is placed from the same value, so it keeps a constant distance to the
    // mask.
    const float top = Lerp(maskStartPosition, maskTargetPosition, progress);
    maskTransform->SetTopOffset(top);
    headerTransform->SetAnchoredY(top + headerTransformOffsetToMask);
}

void TrophiesPanelController::ClosePanel() {
    AudioController::instance()->PlayButtonSound();
    // Done before the tween, so that a back action or a press does not close the panel a second
    // time during the 0.4 seconds it takes to leave.
    BackManager::instance()->UnregisterObject(*this);
    Object().Get<CanvasGroup>().SetInteractable(false);
    // An opening reveal may still be running, and would fight the closing one over the same
    // offsets.
    Object().StopTweens();
    Tween(1, 0, {.time = 0.4F, .ease = Ease::InCubic}, &TrophiesPanelController::SetRevealProgress).OnComplete([this] {
        Object().Destroy();
    });
}

void TrophiesPanelController::ShowAchivementDesctiption(std::string_view id) {
    const AchievementDefinition* definition = achievementsManager->achievementsLibrary->GetAchievementDefinition(id);
    const AchievementSaveData* record = achievementsManager->GetAchievementSaveData(id);
    // Checked before the panel opens, so an id without a definition or a record changes nothing on
    // screen.
    if (!definition || !record) return;
    descriptionPanel->Open();
    const std::string title = LanguageController::GetString(definition->titleSectionName());
    // A title with no text in the current language falls back to the name in the definition.
    titleText->SetText(title.empty() ? definition->name : title);
    descriptionText->SetText(LanguageController::GetString(definition->descriptionSectionName()));
    descriptionAchievemrntImage->sprite = IconOf(*definition, *record);
}

// The small panel plays the click of these two.
void TrophiesPanelController::OpenGetSkinPanel() {
    getSkinPanelObject->Open();
    UserPreferences::Save();
}

void TrophiesPanelController::CloseSkinPanel() {
    getSkinPanelObject->Close();
}

void TrophiesPanelController::SetSkin() {
    UserPreferences::Save();
    CloseSkinPanel();
}

}  // namespace game
