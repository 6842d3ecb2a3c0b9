/*
 * Drives a screen with two tabs: the cabinet being filled above the achievements whose reward is
 * still to be claimed, and the completed cabinets. Initialize builds the first tab from the
 * cabinet that OnCreated has picked, so it has to run after it. A claim goes through AwaitTrophy,
 * which notes the achievement in achievementToClaim and starts a timed routine. That routine
 * raises OnAchievementRewardClaimed, and ClaimAchievementReward, subscribed to the same event,
 * puts the trophy into the cabinet and saves. While achievementToClaim is set, RefreshRewardClaims
 * keeps the claim buttons off.
 */
#include "game/meta/achievement_panel.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/screen_moves.hpp"
#include "game/meta/achievements_manager.hpp"

namespace game {
namespace {

using Self = UI_AchievementPanelController;
using namespace ScreenMoves;

constexpr int ACHIEVEMENTS_TAB = 0;
constexpr int CABINETS_TAB = 1;
constexpr float ACTIVE_TAB_TEXT_SIZE = 60;
constexpr float INACTIVE_TAB_TEXT_SIZE = 40;
// The least number of slots that calls for the big prefab: 4 slots still give the small one, 5 the
// big one.
constexpr int BIG_CABINET_SLOTS = 5;
/// The scroll position, from 0 at the bottom, at which more entries are made.
constexpr float NEAR_THE_END = 0.01F;

/// Those to claim come first, then the begun ones, the nearest to their goal first, then the rest.
std::pair<int, float> PlaceInList(const AchievementSaveData* record) {
    // Pairs compare by their first number, then by the second. Of two begun records that need 10,
    // one at 5 gives {1, 2} and one at 2 gives {1, 5}, so the first is listed earlier. The test
    // for a value above 0 also keeps the division from dividing by zero.
    if (record->IsUnlocked()) return {0, 0};
    if (record->completionValue > 0) return {1, record->valueNeededToUnlock / record->completionValue};
    return {2, 0};
}

}  // namespace

void UI_AchievementPanelController::Describe(Schema<Self>& schema) {
    schema.Field("ListOfCabinets", &Self::ListOfCabinets)
        .Field("ListOfAchievements", &Self::ListOfAchievements)
        .Field("AchievementsLayoutGroup", &Self::AchievementsLayoutGroup)
        .Field("trophyPlaceSound", &Self::trophyPlaceSound)
        .Field("scroll", &Self::scroll)
        .Field("ShadowPanel", &Self::ShadowPanel)
        .Field("ScalableContent", &Self::ScalableContent)
        .Field("TopPanel", &Self::TopPanel)
        .Field("smallCabinetPrefab", &Self::smallCabinetPrefab)
        .Field("bigCabinetPrefab", &Self::bigCabinetPrefab)
        .Field("unlockedElementPrefab", &Self::unlockedElementPrefab)
        .Field("inProgressElementPrefab", &Self::inProgressElementPrefab)
        .Field("lockedElementPrefab", &Self::lockedElementPrefab)
        .Field("everythingCompletedPrefab", &Self::everythingCompletedPrefab)
        .Field("noCabinetsPrefab", &Self::noCabinetsPrefab)
        .Field("TabItem_0", &Self::TabItem_0)
        .Field("TabItem_1", &Self::TabItem_1)
        .Field("TabItemText_0", &Self::TabItemText_0)
        .Field("TabItemText_1", &Self::TabItemText_1)
        .Field("AchievementProgress", &Self::AchievementProgress)
        .Field("activeSprite", &Self::activeSprite)
        .Field("inactiveSprite", &Self::inactiveSprite)
        .Field("activeColor", &Self::activeColor)
        .Field("inactiveColor", &Self::inactiveColor)
        .Operation("OnTabPressed", &Self::OnTabPressed)
        .Operation("ScrollViewMoved", &Self::ScrollViewMoved)
        .Operation("OnBackAction", &Self::OnBackAction);
}

void UI_AchievementPanelController::OnCreated() {
    cabinets = *ListOfCabinets;
    cabinets.LoadCabinetsProgress();
    // This points at the current cabinet of the moment and does not follow later changes, so it
    // has to be taken again after a cabinet is completed, as FinishCurrentCabinet does.
    currentCabinet = &cabinets.GetCurrentCabinet();
    LogInfo("{}", currentCabinet->cabinetName);
}

void UI_AchievementPanelController::OnEnabled() {
    GameActions::OnAchievementRewardClaimed.Subscribe(this, &Self::ClaimAchievementReward);
    GameActions::OnCurrentCabinetCompleted.Subscribe(this, &Self::FinishCurrentCabinet);
}

void UI_AchievementPanelController::OnDisabled() {
    // A trophy still in the air is settled at once instead of waiting for its routine. The call
    // also clears achievementToClaim, so a routine that resumed later would find nothing to raise.
    if (achievementToClaim) ClaimAchievementReward(*achievementToClaim);
    GameActions::OnAchievementRewardClaimed.UnsubscribeAll(this);
    GameActions::OnCurrentCabinetCompleted.UnsubscribeAll(this);
}

void UI_AchievementPanelController::Initialize() {
    // Runs before the list is built, so that the cabinet shown already holds these trophies. It
    // saves only if at least one was placed.
    if (PlaceStrayTrophies()) cabinets.SaveCabinetsProgress();
    PopulateLayoutWithElements();
    ShowUnlockedCount();

    // Measured before the content is moved, and kept because OnBackAction slides the content out
    // by the same width.
    ScreenWidth = Object().Get<CanvasScaler>().ScreenSize().x;
    ShadowPanel->SetAlpha(0);
    TopPanel->SetAnchoredY(TOP_PANEL_HIDDEN_Y);
    ScalableContent->SetAnchoredX(ScreenWidth);
    FadeShadow(*this, ShadowPanel, 1, {.time = 0.6F, .ease = Ease::Linear});
    MoveTopPanel(*this, TopPanel, 0, 0.5F);
    MoveContent(*this, ScalableContent, 0, 0.6F);
}

void UI_AchievementPanelController::OnBackAction() {
    AudioController::instance()->PlayButtonSound();
    FadeShadow(*this, ShadowPanel, 0, {.time = 0.2F, .delay = 0.1F, .ease = Ease::Linear});
    MoveTopPanel(*this, TopPanel, TOP_PANEL_HIDDEN_Y, 0.3F);
    MoveContent(*this, ScalableContent, ScreenWidth, 0.2F);
    BackManager::instance()->UnregisterObject(*this);
    Object().Destroy();
}

void UI_AchievementPanelController::ShowUnlockedCount() {
    AchievementProgress->SetText(fmt::format("{}/{}", AchievementsManager::instance()->GetUnlockedAchievementsCount(),
                                             ListOfAchievements->achievementsList.size()));
}

void UI_AchievementPanelController::OnTabPressed(int tabIndex) {
    // Pressing the tab that is already open neither plays the sound nor rebuilds the list.
    if (tabIndex == currentTabIndex) return;
    AudioController::instance()->PlayButtonSound();
    currentTabIndex = tabIndex;
    AchievementsLayoutGroup->DestroyChildren();
    // The cabinet widget was one of the children just destroyed, so its reference is dropped with
    // them. While it is null, ClaimAchievementReward skips the widget and ShowCurrentCabinet has
    // nothing to destroy.
    currentCabinetUI = nullptr;
    ShowTab(*TabItem_0, *TabItemText_0, tabIndex == ACHIEVEMENTS_TAB);
    ShowTab(*TabItem_1, *TabItemText_1, tabIndex == CABINETS_TAB);
    if (tabIndex == ACHIEVEMENTS_TAB) {
        PopulateLayoutWithElements();
    } else {
        ShowCompletedCabinets();
    }
    // Movement left over from the old list is stopped first, then the new one is put at its top,
    // which is 1 as the bottom is 0.
    scroll->StopMovement();
    scroll->SetVerticalPosition(1);
}

void UI_AchievementPanelController::ShowTab(UiImage& tab, UiText& label, bool active) const {
    tab.sprite = active ? activeSprite : inactiveSprite;
    label.color = active ? activeColor : inactiveColor;
    label.style.size = active ? ACTIVE_TAB_TEXT_SIZE : INACTIVE_TAB_TEXT_SIZE;
}

void UI_AchievementPanelController::ShowCompletedCabinets() {
    bool any = false;
    for (const CabinetData& cabinet : cabinets.cabinets) {
        if (!cabinet.saveData.isCompleted) continue;
        CreateCabinet(cabinet);
        any = true;
    }
    if (!any) noCabinetsPrefab.Instantiate(InList());
}

void UI_AchievementPanelController::PopulateLayoutWithElements() {
    ShowCurrentCabinet();

    std::vector<const AchievementSaveData*> records;
    for (const auto& [id, record] : AchievementsManager::instance()->SaveDataForId) {
        if (!record->isRewardClaimed) records.push_back(record.get());
    }
    // A stable sort leaves records with equal places, such as all those not begun, in the order in
    // which the manager's collection gave them.
    std::ranges::stable_sort(records, {}, PlaceInList);

    achievementDefinitions.clear();
    for (const AchievementSaveData* record : records) {
        // A record whose id the library does not know gets no entry, so the indexes below count
        // definitions and not records.
        if (const auto* definition = ListOfAchievements->GetAchievementDefinition(record->GPGSId)) {
            achievementDefinitions.push_back(definition);
        }
    }
    currentSpawnedDefinitionIndex = 0;
    SpawnNextBatch();
}

void UI_AchievementPanelController::ShowCurrentCabinet() {
    // Runs both for a fresh list and after a cabinet is finished, so an earlier widget is removed
    // before its successor is made.
    if (currentCabinetUI) currentCabinetUI->Object().Destroy();
    currentCabinetUI = nullptr;
    if (cabinets.AreAllCompleted()) {
        everythingCompletedPrefab.Instantiate(InList());
    } else {
        currentCabinetUI = CreateCabinet(*currentCabinet);
        // After a finished cabinet the list already holds achievement entries, and the new widget
        // has to stand above them.
        currentCabinetUI->Object().SetSiblingIndex(0);
    }
}

UI_CabinetController& UI_AchievementPanelController::CreateCabinet(const CabinetData& cabinet) {
    const auto& prefab = cabinet.trophiesSlotCount < BIG_CABINET_SLOTS ? smallCabinetPrefab : bigCabinetPrefab;
    UI_CabinetController& widget = prefab.Instantiate(InList());
    widget.Initialize(cabinet);
    return widget;
}

void UI_AchievementPanelController::ScrollViewMoved(float position) {
    // Without this check each scroll event at the bottom would go on to SpawnNextBatch after the
    // last entry, and search the scene for buttons to refresh.
    const bool hasMore = currentSpawnedDefinitionIndex < achievementDefinitions.size();
    if (currentTabIndex == ACHIEVEMENTS_TAB && position <= NEAR_THE_END && hasMore) SpawnNextBatch();
}

void UI_AchievementPanelController::SpawnNextBatch() {
    // The end is capped by the list: with 14 definitions and batches of 6, the index stops at 6,
    // 12 and 14.
    const std::size_t end = std::min(currentSpawnedDefinitionIndex + batchSize, achievementDefinitions.size());
    while (currentSpawnedDefinitionIndex < end) {
        InstantiateElement(*achievementDefinitions[currentSpawnedDefinitionIndex++]);
    }
    // Entries made just now have to get the same button state as those already in the list, for
    // instance while a trophy is flying.
    RefreshRewardClaims();
}

void UI_AchievementPanelController::InstantiateElement(const AchievementDefinition& definition) {
    // The record is read again, as an entry may be made long after the list was sorted. A reward
    // claimed in the meantime gets no entry, and the prefab follows the present progress.
    const AchievementSaveData* record = AchievementsManager::instance()->GetAchievementSaveData(definition.GPGSId);
    if (!record || record->isRewardClaimed) return;
    const auto& lockedOrBegun = record->completionValue > 0 ? inProgressElementPrefab : lockedElementPrefab;
    (record->IsUnlocked() ? unlockedElementPrefab : lockedOrBegun).Instantiate(InList()).Initialize(definition);
}

void UI_AchievementPanelController::ToggleRewardClaims(bool enable, bool grayOut) {
    // Looks through the whole scene and not just this list, which lets the method be static.
    for (UI_AchievementElementController* element : FindAllInScene<UI_AchievementElementController>()) {
        if (enable) {
            element->EnableClaimButton();
        } else {
            element->DisableClaimButton(grayOut);
        }
    }
}

// One trophy flies at a time, and only towards a free slot.
void UI_AchievementPanelController::RefreshRewardClaims() {
    // The second argument matters only when disabling. With a free slot and a trophy in the air
    // this passes false and false, so the buttons go off without being grayed out; with a full
    // cabinet they go off grayed out.
    ToggleRewardClaims(!achievementToClaim && !currentCabinet->IsFull(), currentCabinet->IsFull());
}

void UI_AchievementPanelController::AwaitTrophy(const AchievementDefinition& definition, float seconds) {
    // Has to come before the refresh, which reads achievementToClaim to decide that the buttons go
    // off.
    RegisterCurrentlyClaimingReward(definition);
    RefreshRewardClaims();
    Start(LandTrophyAfter(seconds));
}

Routine UI_AchievementPanelController::LandTrophyAfter(float seconds) {
    co_await Seconds(seconds);
    // The pointer is read after the wait, not before: if the claim was settled meanwhile it is
    // null, and neither the sound nor the event is repeated.
    if (achievementToClaim) {
        if (trophyPlaceSound) trophyPlaceSound->Play();
        GameActions::OnAchievementRewardClaimed.Raise(*achievementToClaim);
    }
    ShowUnlockedCount();
}

void UI_AchievementPanelController::ClaimAchievementReward(const AchievementDefinition& definition) {
    // Compares addresses, so a claim raised for another achievement leaves the pending one as it
    // is.
    if (achievementToClaim == &definition) achievementToClaim = nullptr;
    if (cabinets.PlaceTrophy(definition.GPGSId)) cabinets.SaveCabinetsProgress();
    // Placing and saving come before this check, so they happen even when the component no longer
    // runs. Only the widgets are left alone then.
    if (!IsRunning()) return;
    if (currentCabinetUI) currentCabinetUI->ClaimNewTrophy();
    RefreshRewardClaims();
}

void UI_AchievementPanelController::FinishCurrentCabinet() {
    // The order matters: the pointer is taken anew once the old cabinet is completed, then stray
    // trophies may fill the next one, and one save covers both changes. The result of
    // PlaceStrayTrophies is not needed here, because the completion has to be saved anyway.
    cabinets.CompleteCabinetAndCheckIfHasNext();
    currentCabinet = &cabinets.GetCurrentCabinet();
    PlaceStrayTrophies();
    cabinets.SaveCabinetsProgress();
    ShowCurrentCabinet();
    RefreshRewardClaims();
}

// A reward is saved as claimed before its trophy lands, so a run that ends in between leaves the trophy in no cabinet.
bool UI_AchievementPanelController::PlaceStrayTrophies() {
    bool placed = false;
    for (const auto& [id, record] : AchievementsManager::instance()->SaveDataForId) {
        if (record->isRewardClaimed && cabinets.PlaceTrophy(id)) placed = true;
    }
    return placed;
}

}  // namespace game
