/*
 * Draws one trophy cabinet and lets the player claim its skin. `Initialize` sets the look and
 * creates the slots once; `ClaimNewTrophy` then redraws what depends on the cabinet's record, and
 * can be called again for later trophies. Within it `SetTrophies` must run first, because it works
 * out `currentTrophyId`, which the progress display and the info button read. Claiming unlocks the
 * skin, opens the reward panel and then announces the completed cabinet.
 */
#include "game/meta/cabinet_controller.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/meta/achievements_manager.hpp"
#include "game/meta/skins_manager.hpp"

namespace game {

void UI_TrophySlot::Describe(Schema<UI_TrophySlot>& schema) {
    schema.Field("SlotImage", &UI_TrophySlot::SlotImage)
        .Field("WoodenSlotColor", &UI_TrophySlot::WoodenSlotColor)
        .Field("SteelSlotColor", &UI_TrophySlot::SteelSlotColor);
}

void UI_TrophySlot::SetColorFor(CabinetType type) {
    // A default cabinet keeps the colour that the slot prefab came with. White and red cabinets
    // share the steel colour, as just the wooden type is singled out.
    if (type != CabinetType::Default) SlotImage->color = type == CabinetType::Wooden ? WoodenSlotColor : SteelSlotColor;
}

void UI_TrophySlot::ShowTrophy(Sprite trophy) {
    // This slot may have been marked as the next one by an earlier redraw. Without clearing the
    // tag, it and the new next slot would both carry it, and a search by tag could find the wrong
    // one.
    SlotImage->Object().SetTag("Untagged");
    SlotImage->sprite = std::move(trophy);
    // Drops the tint that `SetColorFor` gave the empty slot, so that it doesn't colour the trophy.
    SlotImage->color = Color{};
}

// The requirement on `shelvesCount` protects `CreateSlots`, which divides by it.
void UI_CabinetController::Describe(Schema<UI_CabinetController>& schema) {
    using Self = UI_CabinetController;
    schema.Field("FrontImage", &Self::FrontImage)
        .Field("BackImage", &Self::BackImage)
        .Field("RewardHolder", &Self::RewardHolder)
        .Field("RewardImage", &Self::RewardImage)
        .Field("InfoButtonImage", &Self::InfoButtonImage)
        .Field("ProgressRT", &Self::ProgressRT)
        .Field("ClaimRT", &Self::ClaimRT)
        .Field("TrophiesHolder", &Self::TrophiesHolder)
        .Field("CabinetLabel", &Self::CabinetLabel)
        .Field("ProgressSlider", &Self::ProgressSlider)
        .Field("FillImage", &Self::FillImage)
        .Field("ProgressBackground", &Self::ProgressBackground)
        .Field("ProgressText", &Self::ProgressText)
        .Field("slotPrefab", &Self::slotPrefab)
        .Field("infoPanelPrefab", &Self::infoPanelPrefab)
        .Field("rewardPanelPrefab", &Self::rewardPanelPrefab)
        .Field("shelvesCount", &Self::shelvesCount)
        .Field("FrontSpriteWooden", &Self::FrontSpriteWooden)
        .Field("FrontSpriteSteel", &Self::FrontSpriteSteel)
        .Field("FrontSpriteWhite", &Self::FrontSpriteWhite)
        .Field("FrontSpriteRed", &Self::FrontSpriteRed)
        .Field("BackSpriteWooden", &Self::BackSpriteWooden)
        .Field("BackSpriteWhiteRedSteel", &Self::BackSpriteWhiteRedSteel)
        .Field("disabledInfoButton", &Self::disabledInfoButton)
        .Field("enabledInfoButton", &Self::enabledInfoButton)
        .Field("CompleteProgressFill", &Self::CompleteProgressFill)
        .Field("ProgressBackgroundColorWhite", &Self::ProgressBackgroundColorWhite)
        .Field("ProgressBackgroundColorRed", &Self::ProgressBackgroundColorRed)
        .Field("ProgressBackgroundColorSteel", &Self::ProgressBackgroundColorSteel)
        .Field("ProgressBackgroundColorWood", &Self::ProgressBackgroundColorWood)
        .Field("BasicProgressFillColor", &Self::BasicProgressFillColor)
        .Field("CompleteProgressFillColor", &Self::CompleteProgressFillColor)
        .Field("RewardClaimedTextColor", &Self::RewardClaimedTextColor)
        .Field("SteelHolderColor", &Self::SteelHolderColor)
        .Field("RedHolderColor", &Self::RedHolderColor)
        .Field("WoodHolderColor", &Self::WoodHolderColor)
        .Require([](const Self& cabinet) { return cabinet.shelvesCount > 0; }, "it needs a shelf")
        .Operation("OnInfoPressed", &Self::OnInfoPressed)
        .Operation("OnClaimPressed", &Self::OnClaimPressed);
}

// Call it once for a widget: `CreateSlots` adds slots without removing earlier ones, and a second
// set would upset the indices in `SetTrophies`.
void UI_CabinetController::Initialize(const CabinetData& cabinet) {
    cabinetData = &cabinet;
    // May be null; the uses below check for it, and the cabinet then works without a skin picture.
    skinToUnlock = SkinsManager::instance()->GetSkinData(cabinet.rewardSkinId);
    SetVisuals();
    ClaimNewTrophy();
}

void UI_CabinetController::ClaimNewTrophy() {
    SetTrophies();
    SetProgress();
    SetInfoButtonState();
}

// White, red and steel cabinets share one back sprite, and white also borrows the steel holder
// colour.
UI_CabinetController::Look UI_CabinetController::LookOf(CabinetType type) const {
    switch (type) {
        case CabinetType::White:
            return {FrontSpriteWhite, BackSpriteWhiteRedSteel, ProgressBackgroundColorWhite, SteelHolderColor};
        case CabinetType::Red:
            return {FrontSpriteRed, BackSpriteWhiteRedSteel, ProgressBackgroundColorRed, RedHolderColor};
        case CabinetType::Steel:
            return {FrontSpriteSteel, BackSpriteWhiteRedSteel, ProgressBackgroundColorSteel, SteelHolderColor};
        case CabinetType::Wooden:
            return {FrontSpriteWooden, BackSpriteWooden, ProgressBackgroundColorWood, WoodHolderColor};
        case CabinetType::Default: break;
    }
    // Reached for the default type: no sprites, and colours with all components zero. A new
    // cabinet type needs its own case above, or it ends up here too.
    return {};
}

void UI_CabinetController::SetVisuals() {
    CabinetLabel->SetText(LanguageController::GetString(cabinetData->cabinetName));
    const Look look = LookOf(cabinetData->cabinetType);
    FrontImage->sprite = look.front;
    BackImage->sprite = look.back;
    ProgressBackground->color = look.progressBackground;
    RewardHolder->color = look.rewardHolder;
    // Starts with the locked picture. `SetProgress` replaces it for a claimed cabinet, so it has
    // to run after this method.
    if (skinToUnlock) RewardImage->sprite = skinToUnlock->lockedPreviewImage;
    CreateSlots();
}

void UI_CabinetController::CreateSlots() {
    // Rounds up so that no slot is left without a place: 10 slots on 4 shelves give (10 + 3) / 4 =
    // 3 per shelf, and the last shelf holds a single slot.
    const int perShelf = (cabinetData->trophiesSlotCount + shelvesCount - 1) / shelvesCount;
    const Vec2 cell = 1.0F / Vec2(perShelf, shelvesCount);
    for (int i = 0; i < cabinetData->trophiesSlotCount; ++i) {
        UI_TrophySlot& slot = slotPrefab.Instantiate({.parent = TrophiesHolder.Get()});
        // The column is the remainder and the shelf is the quotient, counted from the highest y
        // downwards. With 10 slots on 4 shelves, slot 4 is in column 1 of shelf 1, so its corner
        // is (1/3, 2/4) and its cell reaches to (2/3, 3/4).
        const Vec2 corner = cell * Vec2(i % perShelf, shelvesCount - 1 - i / perShelf);
        // Anchors are fractions of the holder, so the grid follows the holder's size with no pixel
        // sizes here.
        slot.Object().Get<UiRect>().SetAnchorSpan({corner, corner + cell});
        slot.SetColorFor(cabinetData->cabinetType);
    }
}

void UI_CabinetController::SetTrophies() {
    const AchievementsLibrary& library = *AchievementsManager::instance()->achievementsLibrary;
    // Relies on the children being found in the order in which `CreateSlots` made them, since
    // trophy i goes into `slots[i]`.
    const std::vector<UI_TrophySlot*> slots = TrophiesHolder->FindAllInChildren<UI_TrophySlot>();
    // Capped at the slot count so that a longer record can't index past the slots: 12 trophies in
    // a cabinet of 10 show the first 10.
    currentTrophyId = std::min(cabinetData->TrophiesCount(), cabinetData->trophiesSlotCount);
    for (int i = 0; i < currentTrophyId; ++i) {
        const auto* definition = library.GetAchievementDefinition(cabinetData->saveData.achievementGPGSIds[i]);
        // A trophy with an unknown id leaves its slot empty but still counts as filled, so the
        // trophies after it keep their places.
        if (definition) slots[i]->ShowTrophy(definition->trophyImage);
    }
    // A full cabinet has no next slot; there `currentTrophyId` equals the slot count and would be
    // one past the end.
    if (!cabinetData->IsFull()) slots[currentTrophyId]->MarkAsNext();
}

// Distinguishes three states: still filling, full with the reward waiting, and claimed. The first
// shows a count such as 3/10, the second swaps the progress display for the claim object, and the
// third shows the claimed text and the unlocked skin.
void UI_CabinetController::SetProgress() {
    // Both counts are converted first, as integer division would give 0 until the cabinet is full;
    // 3 of 4 becomes 0.75.
    ProgressSlider->SetValue(static_cast<float>(currentTrophyId) / static_cast<float>(cabinetData->trophiesSlotCount));
    if (!cabinetData->IsFull()) {
        ProgressText->SetText(fmt::format("{}/{}", currentTrophyId, cabinetData->trophiesSlotCount));
        FillImage->color = BasicProgressFillColor;
    } else if (!cabinetData->saveData.isCompleted) {
        ProgressRT->SetActive(false);
        ClaimRT->SetActive(true);
    } else {
        ProgressText->SetText(LanguageController::GetString("Achievement_Claimed"));
        ProgressText->color = RewardClaimedTextColor;
        FillImage->sprite = CompleteProgressFill;
        FillImage->color = CompleteProgressFillColor;
        if (skinToUnlock) RewardImage->sprite = skinToUnlock->unlockedPreviewImage;
    }
}

// Without trophies the info panel would have nothing to list, so the button is turned off as well
// as redrawn.
void UI_CabinetController::SetInfoButtonState() {
    const bool hasTrophies = currentTrophyId > 0;
    InfoButtonImage->Object().Get<UiButton>().SetInteractable(hasTrophies);
    InfoButtonImage->sprite = hasTrophies ? enabledInfoButton : disabledInfoButton;
}

void UI_CabinetController::OnInfoPressed() {
    infoPanelPrefab.Instantiate().InitializePanel(*cabinetData);
}

void UI_CabinetController::OnClaimPressed() {
    AudioController::instance()->PlayButtonSound();
    // A cabinet without a skin still opens the panel and raises the event, so the player can move
    // on.
    if (skinToUnlock) SkinsManager::instance()->UnlockSkin(*skinToUnlock, true);
    rewardPanelPrefab.Instantiate().InitializePanel(*cabinetData);
    // Raised last, so listeners react when the skin is unlocked and the panel has been filled from
    // this cabinet.
    GameActions::OnCurrentCabinetCompleted.Raise();
}

}  // namespace game
