/*
 * Runs the two loot box pop-ups: the preview, which lists the possible contents and offers an
 * action, and the drop panel, which shows the item received. Both share the helpers for showing
 * items and for opening and closing. The preview picks its button by the state of the chest, and
 * while a chest is unboxing, the pressed LootBoxController feeds that button the remaining time
 * and price. The panels only display and forward presses; what a press does to the chest comes in
 * as a callback.
 */
#include "game/meta/loot_boxes/loot_box_panels.hpp"

#include "game/foundation/language_controller.hpp"
#include "game/foundation/string_formater.hpp"
#include "game/meta/loot_boxes/loot_box_shelf.hpp"
#include "game/meta/loot_boxes/loot_boxes_manager.hpp"

namespace game {
namespace {

using ItemTemplate = Template<LootBoxDropItem>;

// Coins and gems show their amount. Any other type gets the skin element, with no amount set.
void ShowItem(const ItemInfo& item, SceneObject& parent, const ItemTemplate& money, const ItemTemplate& gems,
              const ItemTemplate& skin) {
    if (item.itemType == ItemType::MONEY || item.itemType == ItemType::DIAMONDS) {
        (item.itemType == ItemType::MONEY ? money : gems).Instantiate({&parent}).SetItemAmount(item.value);
    } else {
        skin.Instantiate({&parent});
    }
}

void Appear(PopUpPanelAnimator& animator) {
    // The starting values have to be in place before the animation runs from them.
    animator.SetStartingValues();
    animator.AppearPopUp();
}

/// Its buttons go dead at once, so that a second tap cannot open the chest again.
void Disappear(PopUpPanelAnimator& animator) {
    animator.Object().Get<CanvasGroup>().SetInteractable(false);
    // Stops what is still running on the object, such as an unfinished opening, before the closing
    // begins. After DisappearPopUp it could stop the closing as well.
    animator.Object().StopTweens();
    animator.DisappearPopUp();
}

}  // namespace

void LootBoxDropItem::Describe(Schema<LootBoxDropItem>& schema) {
    schema.Field("itemImage", &LootBoxDropItem::itemImage).Field("itemText", &LootBoxDropItem::itemText);
}

void LootBoxPreviewPanelActionButton::Describe(Schema<LootBoxPreviewPanelActionButton>& schema) {
    schema.Field("unboxTime", &LootBoxPreviewPanelActionButton::unboxTime)
        .Field("unboxPriceText", &LootBoxPreviewPanelActionButton::unboxPriceText);
}

void LootBoxPreviewPanelActionButton::SetUnboxTime(int seconds) {
    // One class serves all three button templates, and a template without this text simply leaves
    // the field unset.
    if (unboxTime) unboxTime->SetText(StringFormater::FormatSeconds(seconds));
}

void LootBoxPreviewPanelActionButton::SetUnboxPrice(int price) {
    if (!unboxPriceText) return;
    unboxPriceText->SetText(
        fmt::format("{} {}", LanguageController::GetString("LootBoxes_PreviewActionButton_Open"), price));
}

// Adds a handler on the button. SpawnActionButton counts on this: it calls the method twice and
// needs both handlers to run.
void LootBoxPreviewPanelActionButton::SetActionOnButtonPressed(Callback<> action) {
    Object().Get<UiButton>().onClick.Subscribe(this, std::move(action));
}

void LootBoxPreviewPanel::Describe(Schema<LootBoxPreviewPanel>& schema) {
    using Self = LootBoxPreviewPanel;
    schema.Field("timeLockedActionButton", &Self::timeLockedActionButton)
        .Field("timeUnboxingActionButton", &Self::timeUnboxingActionButton)
        .Field("readyToOpenActionButton", &Self::readyToOpenActionButton)
        .Field("previewItemMoney", &Self::previewItemMoney)
        .Field("previewItemGems", &Self::previewItemGems)
        .Field("previewItemSkinElement", &Self::previewItemSkinElement)
        .Field("actionButtonOrigin", &Self::actionButtonOrigin)
        .Field("itemsListOrigin", &Self::itemsListOrigin)
        .Field("panelAnimationsController", &Self::panelAnimationsController)
        .Operation("OnCloseButtonPressed", &Self::OnCloseButtonPressed);
}

void LootBoxPreviewPanel::OnFirstFrame() {
    Appear(*panelAnimationsController);
}

void LootBoxPreviewPanel::InitializePanel(const LootBoxInInventory& lootBoxData, Callback<> onButtonPressedAction,
                                          LootBoxController& lootBoxController) {
    // Stored first, because SpawnActionButton uses it for a chest that is unboxing.
    pressedLootBoxController = lootBoxController;
    SpawnActionButton(lootBoxData, std::move(onButtonPressedAction));
    const LootBoxInfo* box = LootBoxesManager::instance()->GetLootBoxInfoOfType(lootBoxData.lootBoxType);
    // For a type without loaded info the panel still has its button, but lists no items.
    if (!box) return;
    for (const ItemInfo& item : box->itemsInfo) {
        ShowItem(item, *itemsListOrigin, previewItemMoney, previewItemGems, previewItemSkinElement);
    }
}

// Replaces the button instead of changing it, since each state has its own template. The list of
// items stays, as it depends only on the type of the chest. Before InitializePanel there is no
// button, and the call does nothing.
void LootBoxPreviewPanel::UpdatePanel(const LootBoxInInventory& lootBoxData, Callback<> onButtonPressedAction) {
    if (!actionButtonInstance) return;
    actionButtonInstance->Object().Destroy();
    SpawnActionButton(lootBoxData, std::move(onButtonPressedAction));
}

void LootBoxPreviewPanel::SpawnActionButton(const LootBoxInInventory& chest, Callback<> action) {
    const Placement place{actionButtonOrigin.Get()};
    switch (chest.state) {
        case LootBoxInInventoryState::TimeLocked:
            actionButtonInstance = timeLockedActionButton.Instantiate(place);
            // A locked chest has no running timer, so its time is written once.
            actionButtonInstance->SetUnboxTime(chest.GetTimeToOpenLootBox());
            break;
        case LootBoxInInventoryState::TimeUnboxing:
            actionButtonInstance = timeUnboxingActionButton.Instantiate(place);
            // From here on the controller pushes each new time and price to this button. The
            // callbacks are bound to the new instance, so a button spawned later has to be
            // registered again, which happens here on each spawn.
            pressedLootBoxController->RegisterToTimerValueChange(
                {actionButtonInstance.Get(), &ActionButton::SetUnboxTime});
            pressedLootBoxController->RegisterToUnboxPriceValueChange(
                {actionButtonInstance.Get(), &ActionButton::SetUnboxPrice});
            break;
        case LootBoxInInventoryState::ReadyToOpen:
            actionButtonInstance = readyToOpenActionButton.Instantiate(place);
            break;
    }
    actionButtonInstance->SetActionOnButtonPressed(std::move(action));
    // The same press also closes the panel, so the caller's action need not do so.
    actionButtonInstance->SetActionOnButtonPressed({this, &LootBoxPreviewPanel::OnCloseButtonPressed});
}

void LootBoxPreviewPanel::OnCloseButtonPressed() {
    Disappear(*panelAnimationsController);
}

void LootBoxDropPanel::Describe(Schema<LootBoxDropPanel>& schema) {
    schema.Field("itemOrigin", &LootBoxDropPanel::itemOrigin)
        .Field("moneyDropItem", &LootBoxDropPanel::moneyDropItem)
        .Field("gemsDropItem", &LootBoxDropPanel::gemsDropItem)
        .Field("skinElementDropItem", &LootBoxDropPanel::skinElementDropItem)
        .Field("panelAnimationsController", &LootBoxDropPanel::panelAnimationsController)
        .Operation("OnOkButtonPressed", &LootBoxDropPanel::OnOkButtonPressed);
}

void LootBoxDropPanel::OnFirstFrame() {
    Appear(*panelAnimationsController);
}

// Shows the item and nothing more; crediting it to the player is left to the caller.
void LootBoxDropPanel::SetUpDropPanel(const ItemInfo& item) {
    ShowItem(item, *itemOrigin, moneyDropItem, gemsDropItem, skinElementDropItem);
}

void LootBoxDropPanel::OnOkButtonPressed() {
    Disappear(*panelAnimationsController);
}

}  // namespace game
