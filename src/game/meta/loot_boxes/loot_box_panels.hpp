#pragma once

#include "engine/ui/ui.hpp"
#include "game/foundation/panel_animations.hpp"
#include "game/meta/loot_boxes/loot_box_info.hpp"

namespace game {

class LootBoxController;

/// The picture and the amount of one item.
class LootBoxDropItem final : public Component {
public:
    static void Describe(Schema<LootBoxDropItem>& schema);

    void SetItemAmount(int amount) { itemText->SetText(fmt::format("+{}", amount)); }
    void SetItemName(std::string name) { itemText->SetText(std::move(name)); }

private:
    Ref<UiImage> itemImage;
    Ref<UiText> itemText;
};

/// The one button of a chest's preview. Its two texts are optional.
class LootBoxPreviewPanelActionButton final : public Component {
public:
    static void Describe(Schema<LootBoxPreviewPanelActionButton>& schema);

    void SetUnboxTime(int seconds);
    void SetUnboxPrice(int price);
    void SetActionOnButtonPressed(Callback<> action);

private:
    Ref<UiText> unboxTime;
    Ref<UiText> unboxPriceText;
};

/// Shows what a chest may hold, with the action that its state allows.
class LootBoxPreviewPanel final : public Component {
public:
    static void Describe(Schema<LootBoxPreviewPanel>& schema);

    void InitializePanel(const LootBoxInInventory& lootBoxData, Callback<> onButtonPressedAction,
                         LootBoxController& lootBoxController);
    /// Replaces the button with the one for the chest's new state.
    void UpdatePanel(const LootBoxInInventory& lootBoxData, Callback<> onButtonPressedAction);
    void OnCloseButtonPressed();

private:
    using ActionButton = LootBoxPreviewPanelActionButton;

    void OnFirstFrame() override;
    void SpawnActionButton(const LootBoxInInventory& chest, Callback<> action);

    Template<ActionButton> timeLockedActionButton;
    Template<ActionButton> timeUnboxingActionButton;
    Template<ActionButton> readyToOpenActionButton;
    Template<LootBoxDropItem> previewItemMoney;
    Template<LootBoxDropItem> previewItemGems;
    Template<LootBoxDropItem> previewItemSkinElement;
    Ref<SceneObject> actionButtonOrigin;
    Ref<SceneObject> itemsListOrigin;
    Ref<PopUpPanelAnimator> panelAnimationsController;

    Ref<LootBoxController> pressedLootBoxController;
    Ref<ActionButton> actionButtonInstance;
};

/// Shows the item that a chest held.
class LootBoxDropPanel final : public Component {
public:
    static void Describe(Schema<LootBoxDropPanel>& schema);

    void SetUpDropPanel(const ItemInfo& item);
    void OnOkButtonPressed();

private:
    void OnFirstFrame() override;

    Ref<SceneObject> itemOrigin;
    Template<LootBoxDropItem> moneyDropItem;
    Template<LootBoxDropItem> gemsDropItem;
    Template<LootBoxDropItem> skinElementDropItem;
    Ref<PopUpPanelAnimator> panelAnimationsController;
};

}  // namespace game
