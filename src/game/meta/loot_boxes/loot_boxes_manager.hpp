#pragma once

#include "game/commerce/little_requester.hpp"
#include "game/meta/loot_boxes/loot_box_info.hpp"

namespace game {

/// Holds the catalogue of chests, keeps the player's shelf, and asks the server whether chests are usable.
class LootBoxesManager final : public Singleton<LootBoxesManager>, public LittleRequester::ILittleReceiver {
public:
    static constexpr std::array slotsId{1, 2, 3};

    using ServerTimeCallback = Callback<bool /*success*/, const std::string& /*serverTime*/>;

    /// Null for a type whose asset is missing or invalid.
    const LootBoxInfo* GetLootBoxInfoOfType(LootBoxType type) const;
    /// Null when the draw yields nothing.
    const ItemInfo* GetRandomItemInLootBoxOfType(LootBoxType type) const;

    static std::vector<LootBoxInInventory>& GetLootBoxesInInventory();
    /// Null for an empty slot.
    static LootBoxInInventory* LootBoxInSlot(int slotId);
    /// -1 when the shelf is full.
    static int GetFreeSlotId();
    static bool AddLootBoxToInventory(LootBoxType type);
    static bool RemoveLootBoxFromInventory(int slotId);

    /// A newer request's callback replaces an older one's.
    void SendRequestForServerTime(ServerTimeCallback callback);
    void OnMessageReceived(const LittleRequester::LittleResponse& response) override;

private:
    void OnCreated() override { lootBoxesInfo = LootBoxesLoader::LoadInfoAboutBoxes(); }

    std::vector<Asset<LootBoxInfo>> lootBoxesInfo;
    ServerTimeCallback onMessageReceivedAction;
};

}  // namespace game
