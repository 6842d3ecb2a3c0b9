#pragma once

#include "engine/audio/audio_source.hpp"
#include "game/meta/loot_boxes/loot_box_panels.hpp"

namespace game {

/// The bar and the time on a chest that is being unboxed.
class LootBoxUnboxingTimerPanel final : public Component {
public:
    static void Describe(Schema<LootBoxUnboxingTimerPanel>& schema);

    void SetProgress(float secondsLeft, float secondsTotal);
    void SetTime(int secondsLeft);

private:
    Ref<UiImage> progressBar;
    Ref<UiText> time;
};

/// One chest on the shelf. Unboxing counts on the device's clock, so it goes on while the app is closed.
class LootBoxController final : public Component {
public:
    static void Describe(Schema<LootBoxController>& schema);

    /// The chest's type must be in the catalogue.
    void InitializeLootBox(const LootBoxInInventory& lootBoxData, bool isServerConnection);
    void OnLootBoxPressed();

    /// These hear of each new minute, and of each second of the last one.
    void RegisterToTimerValueChange(Callback<int> callback) { OnTimerSignificantValueChange = std::move(callback); }
    void RegisterToUnboxPriceValueChange(Callback<int> callback) { OnUnboxPriceValueChange = std::move(callback); }

private:
    /// Looked up each time, because the inventory's records move. Throws when the chest has left it.
    LootBoxInInventory& LootBox() const;
    Callback<> ActionForState();
    void TimeLockedLootBoxPressedAction();
    void TimeUnboxingLootBoxPressedAction() {}
    void ReadyToOpenLootBoxPressedAction();

    void StartTimeCounter() { Start(CountDown()); }
    Routine CountDown();
    static bool CheckForTimeCounterStop(int secondsLeft) { return secondsLeft < 0; }
    void CheckForSignificantTimerValueChange(int secondsLeft);
    /// Each tells whether anybody listened.
    bool SendTimeValueChangeEvent(int secondsLeft) const;
    bool SendUnboxPriceValueChangeEvent(int price) const;
    void UnboxingCompleted();
    void SetUpLootBoxAppearance(bool isServerConnection);
    void SetLootBoxInteractable(bool interactable) { Object().Get<UiButton>().SetInteractable(interactable); }

    Template<LootBoxPreviewPanel> lootBoxPreviewPanel;
    Template<LootBoxDropPanel> lootBoxDropPanel;
    Sprite defaultChestSprite;
    Sprite noNetworkChestSprite;
    Ref<SceneObject> unboxButton;
    Ref<SceneObject> openArrow;
    Ref<LootBoxUnboxingTimerPanel> unboxingTimer;
    /// Optional: the lock springs when the countdown ends.
    Ref<AudioSource> unlockSound;

    int slotId = 0;
    const LootBoxInfo* lootBoxInfo = nullptr;
    /// Empty until one has been announced.
    std::optional<int> previousSecondsCountOnTimer;
    std::optional<int> previousMinutesCountOnTimer;
    Callback<int> OnTimerSignificantValueChange;
    Callback<int> OnUnboxPriceValueChange;
    Ref<LootBoxPreviewPanel> lootBoxPreviewPanelController;
};

/// The shelf. Its chests can be used only while the server answers.
class LootBoxSlotsManager final : public Component {
public:
    static void Describe(Schema<LootBoxSlotsManager>& schema);

    void CheckForServerConnection();
    void Initialize(bool isServerConnection);

private:
    void OnFirstFrame() override { CheckForServerConnection(); }

    void OnServerTimeRequestMessageReceived(bool result, const std::string& /*serverTime*/) { Initialize(result); }
    void InitializeSlots(bool isServerConnection);
    void InitializeLootBoxOnSlot(const LootBoxInInventory& chest, bool isServerConnection);
    void SetUpShelfImage(bool isServerConnection);

    Sprite normalShelf;
    Sprite lockedShelf;
    Ref<UiImage> shelfImage;
    Ref<UiRect> noInternetPanel;
    Vec3 noInternetPanelPosWithChests{-193, 246, 0};
    Vec3 noInternetPanelPosWithoutChests{0, 120, 0};
    /// Slot 1 comes first.
    std::vector<Ref<SceneObject>> slots;
    Template<LootBoxController> lootBoxPrefab;
};

}  // namespace game
