/*
 * Builds a shelf of chests once the server has answered and takes each chest from locked, through
 * a timed wait, to ready. The slots manager fills the slots from the saved inventory; each chest
 * then keeps only its slot number and catalogue entry, and finds its saved record through the
 * slot. A press opens a preview whose button runs the action for the chest's state. While a chest
 * unboxes, a routine compares the clock with the saved start on every frame, and its end changes
 * the state and updates the preview.
 */
#include "game/meta/loot_boxes/loot_box_shelf.hpp"

#include "game/foundation/calendar.hpp"
#include "game/foundation/string_formater.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/loot_boxes/loot_boxes_manager.hpp"

namespace game {
namespace {

using State = LootBoxInInventoryState;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr int MINUTE = 60;
constexpr float DROP_DELAY = 0.4F;

/// The local time as the save counts it: from 1 January of the year 1.
std::int64_t TicksNow() {
    // Ten million ticks make a second, so a minute of waiting adds 600,000,000 to the count.
    constexpr std::chrono::sys_days ORIGIN = std::chrono::year(1) / 1 / 1;
    return (std::chrono::floor<Ticks>(LocalNow()) - ORIGIN).count();
}

/// Kept within what a whole number of seconds can hold, whatever the save says.
double SecondsSince(std::int64_t ticks) {
    constexpr double LONGEST = 1e9;
    // Raising a negative start to 0 keeps the subtraction from overflowing. A start of 0 gives
    // over 60 billion seconds, which the clamp cuts to 1e9. A start in the future gives a negative
    // result.
    const double elapsed = static_cast<double>(TicksNow() - std::max<std::int64_t>(ticks, 0)) / Ticks::period::den;
    return std::clamp(elapsed, -LONGEST, LONGEST);
}

}  // namespace

void LootBoxUnboxingTimerPanel::Describe(Schema<LootBoxUnboxingTimerPanel>& schema) {
    schema.Field("progressBar", &LootBoxUnboxingTimerPanel::progressBar)
        .Field("time", &LootBoxUnboxingTimerPanel::time);
}

void LootBoxUnboxingTimerPanel::SetProgress(float secondsLeft, float secondsTotal) {
    // The bar shows the time gone by: with 45 of 60 seconds left, Progress is given 15 and 60.
    progressBar->fillAmount = Progress(secondsTotal - secondsLeft, secondsTotal);
}

void LootBoxUnboxingTimerPanel::SetTime(int secondsLeft) {
    time->SetText(StringFormater::FormatSeconds(secondsLeft));
}

void LootBoxController::Describe(Schema<LootBoxController>& schema) {
    schema.Field("lootBoxPreviewPanel", &LootBoxController::lootBoxPreviewPanel)
        .Field("lootBoxDropPanel", &LootBoxController::lootBoxDropPanel)
        .Field("defaultChestSprite", &LootBoxController::defaultChestSprite)
        .Field("noNetworkChestSprite", &LootBoxController::noNetworkChestSprite)
        .Field("unboxButton", &LootBoxController::unboxButton)
        .Field("openArrow", &LootBoxController::openArrow)
        .Field("unboxingTimer", &LootBoxController::unboxingTimer)
        .Field("unlockSound", &LootBoxController::unlockSound)
        .Operation("OnLootBoxPressed", &LootBoxController::OnLootBoxPressed);
}

void LootBoxController::InitializeLootBox(const LootBoxInInventory& lootBoxData, bool isServerConnection) {
    // The slot number must be set before the appearance, which finds the chest's record by it.
    slotId = lootBoxData.slotId;
    lootBoxInfo = LootBoxesManager::instance()->GetLootBoxInfoOfType(lootBoxData.lootBoxType);
    SetUpLootBoxAppearance(isServerConnection);
    SetLootBoxInteractable(isServerConnection);
    if (isServerConnection && lootBoxData.state == State::TimeUnboxing) StartTimeCounter();
}

LootBoxInInventory& LootBoxController::LootBox() const {
    if (LootBoxInInventory* chest = LootBoxesManager::LootBoxInSlot(slotId)) return *chest;
    throw std::logic_error(fmt::format("There is no chest in slot {}", slotId));
}

void LootBoxController::SetUpLootBoxAppearance(bool isServerConnection) {
    // Without the server the state is not even looked up, and all three marks are hidden. With it,
    // at most one shows.
    const auto shows = [&](State state) { return isServerConnection && LootBox().state == state; };
    Object().Get<UiImage>().sprite = isServerConnection ? defaultChestSprite : noNetworkChestSprite;
    unboxButton->SetActive(shows(State::TimeLocked));
    unboxingTimer->Object().SetActive(shows(State::TimeUnboxing));
    openArrow->SetActive(shows(State::ReadyToOpen));
}

void LootBoxController::OnLootBoxPressed() {
    // So that the new pop-up is told the time and the price at once.
    previousSecondsCountOnTimer = previousMinutesCountOnTimer = std::nullopt;
    lootBoxPreviewPanelController = lootBoxPreviewPanel.Instantiate();
    lootBoxPreviewPanelController->InitializePanel(LootBox(), ActionForState(), *this);
    UserPreferences::Save();
}

// The action fits the state at the moment of the call, so it must be asked for again after the
// state changes, as UnboxingCompleted does.
Callback<> LootBoxController::ActionForState() {
    switch (LootBox().state) {
        case State::TimeLocked: return {this, &LootBoxController::TimeLockedLootBoxPressedAction};
        case State::TimeUnboxing: return {this, &LootBoxController::TimeUnboxingLootBoxPressedAction};
        default: return {this, &LootBoxController::ReadyToOpenLootBoxPressedAction};
    }
}

void LootBoxController::TimeLockedLootBoxPressedAction() {
    LootBoxInInventory& chest = LootBox();
    chest.state = State::TimeUnboxing;
    // The count is frozen here. If it is 3 now and another chest of this type is opened during the
    // wait, this one keeps the time and price for 3.
    chest.openingsCountWhenClickedToUnbox =
        UserPreferences::Data().lootBoxesOpenCounter.GetOpeningsCounter(chest.lootBoxType);
    chest.unboxingBeginTime = TicksNow();
    // The unboxing runs on while the app is closed, counted from this moment.
    UserPreferences::Save();
    SetUpLootBoxAppearance(true);
    // The countdown reads the count and the start time once, as it begins, so both must be in the
    // record by now.
    StartTimeCounter();
}

void LootBoxController::ReadyToOpenLootBoxPressedAction() {
    const ItemInfo* item = LootBoxesManager::instance()->GetRandomItemInLootBoxOfType(lootBoxInfo->type);
    UserPreferences::Data().lootBoxesOpenCounter.AddOpeningToCounter(lootBoxInfo->type);
    // The next unboxing of this kind takes longer.
    UserPreferences::Save();
    // When the draw yields nothing, the opening is still counted and saved, but no drop panel
    // appears.
    if (item) CallAfter(DROP_DELAY, [this, item] { lootBoxDropPanel.Instantiate().SetUpDropPanel(*item); });
}

Routine LootBoxController::CountDown() {
    const double total = lootBoxInfo->GetTimeToOpenBox(LootBox().openingsCountWhenClickedToUnbox);
    const std::int64_t begin = LootBox().unboxingBeginTime;
    while (true) {
        const double left = total - SecondsSince(begin);
        // Rounding down turns -0.3 into -1, which ends the wait at once. A plain cast would give 0
        // and hold the chest for almost another second.
        const int seconds = static_cast<int>(std::floor(left));
        if (CheckForTimeCounterStop(seconds)) break;

        unboxingTimer->SetProgress(static_cast<float>(left), static_cast<float>(total));
        // An empty previous value differs from any number, so the first pass always announces the
        // time. After that, this runs once for each change of second.
        if (std::exchange(previousSecondsCountOnTimer, seconds) != seconds) {
            CheckForSignificantTimerValueChange(seconds);
            unboxingTimer->SetTime(seconds);
        }
        co_await NextFrame();
    }
    UnboxingCompleted();
}

void LootBoxController::CheckForSignificantTimerValueChange(int secondsLeft) {
    const int minutes = secondsLeft / MINUTE;
    // With 125 seconds left the minute is 2 and the price is worked out for 120; nothing more is
    // sent until 119, when the minute becomes 1. Below 60 each second counts, and the price uses
    // the exact seconds.
    if (minutes > 0 && minutes == previousMinutesCountOnTimer) return;

    const int price = lootBoxInfo->GetMoneyOpenPriceReducedByTime(LootBox().openingsCountWhenClickedToUnbox,
                                                                  minutes > 0 ? minutes * MINUTE : secondsLeft);
    const bool timeHeard = SendTimeValueChangeEvent(secondsLeft);
    // The minute is remembered only when both values had a listener; otherwise they are sent again
    // at the next second. The price call stands first so that a missing time listener cannot skip
    // it.
    if (SendUnboxPriceValueChangeEvent(price) && timeHeard) previousMinutesCountOnTimer = minutes;
}

bool LootBoxController::SendTimeValueChangeEvent(int secondsLeft) const {
    OnTimerSignificantValueChange(secondsLeft);
    return static_cast<bool>(OnTimerSignificantValueChange);
}

bool LootBoxController::SendUnboxPriceValueChangeEvent(int price) const {
    OnUnboxPriceValueChange(price);
    return static_cast<bool>(OnUnboxPriceValueChange);
}

void LootBoxController::UnboxingCompleted() {
    // The new state comes first, because the marks, the preview and its action are all chosen from
    // it.
    LootBox().state = State::ReadyToOpen;
    UserPreferences::Save();
    SetUpLootBoxAppearance(true);
    if (unlockSound) unlockSound->Play();
    if (lootBoxPreviewPanelController) lootBoxPreviewPanelController->UpdatePanel(LootBox(), ActionForState());
}

void LootBoxSlotsManager::Describe(Schema<LootBoxSlotsManager>& schema) {
    using Self = LootBoxSlotsManager;
    schema.Field("normalShelf", &Self::normalShelf)
        .Field("lockedShelf", &Self::lockedShelf)
        .Field("shelfImage", &Self::shelfImage)
        .Field("noInternetPanel", &Self::noInternetPanel)
        .Field("noInternetPanelPosWithChests", &Self::noInternetPanelPosWithChests)
        .Field("noInternetPanelPosWithoutChests", &Self::noInternetPanelPosWithoutChests)
        .Field("slots", &Self::slots)
        .Field("lootBoxPrefab", &Self::lootBoxPrefab);
}

void LootBoxSlotsManager::CheckForServerConnection() {
    LootBoxesManager::instance()->SendRequestForServerTime(
        {this, &LootBoxSlotsManager::OnServerTimeRequestMessageReceived});
}

void LootBoxSlotsManager::Initialize(bool isServerConnection) {
    InitializeSlots(isServerConnection);
    SetUpShelfImage(isServerConnection);
}

void LootBoxSlotsManager::InitializeSlots(bool isServerConnection) {
    // Emptying the slots first lets the shelf be built again without doubling its chests.
    for (const Ref<SceneObject>& slot : slots) slot->DestroyChildren();
    for (const LootBoxInInventory& chest : LootBoxesManager::GetLootBoxesInInventory()) {
        InitializeLootBoxOnSlot(chest, isServerConnection);
    }
}

void LootBoxSlotsManager::InitializeLootBoxOnSlot(const LootBoxInInventory& chest, bool isServerConnection) {
    // If two records claim slot 2, the lookup returns the first, so the second fails the address
    // test and is not shown. The test needs a reference into the inventory itself, not a copy.
    const bool hasSlot = chest.slotId >= 1 && chest.slotId <= std::ssize(slots) &&
                         LootBoxesManager::LootBoxInSlot(chest.slotId) == &chest;
    // A type without a catalogue entry is passed over, since the chest uses its entry without a
    // null check.
    if (!hasSlot || !LootBoxesManager::instance()->GetLootBoxInfoOfType(chest.lootBoxType)) return;
    lootBoxPrefab.Instantiate({slots[chest.slotId - 1].Get()}).InitializeLootBox(chest, isServerConnection);
}

void LootBoxSlotsManager::SetUpShelfImage(bool isServerConnection) {
    const bool hasChests = !LootBoxesManager::GetLootBoxesInInventory().empty();
    shelfImage->sprite = isServerConnection ? normalShelf : lockedShelf;
    noInternetPanel->Object().SetActive(!isServerConnection);
    noInternetPanel->SetAnchoredPosition(
        Vec2(hasChests ? noInternetPanelPosWithChests : noInternetPanelPosWithoutChests));
}

}  // namespace game
