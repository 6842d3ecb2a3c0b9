/*
 * Answers questions about chests from two sources, the catalogue loaded at creation and the list
 * in the player's saved data, and asks the server for its time. Changes to the list are saved at
 * once. A request leaves its callback here until the reply arrives and uses it up.
 */
#include "game/meta/loot_boxes/loot_boxes_manager.hpp"

#include "engine/formats/json_record.hpp"
#include "engine/scene/runtime.hpp"
#include "game/foundation/user_preferences.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

struct NetworkGetServerTimeResponseData {
    static void DescribeJson(JsonSchema<NetworkGetServerTimeResponseData>& json) {
        json.Field("server_time", &NetworkGetServerTimeResponseData::server_time);
    }

    std::string server_time;
};

}  // namespace

const LootBoxInfo* LootBoxesManager::GetLootBoxInfoOfType(LootBoxType type) const {
    const auto found = std::ranges::find(lootBoxesInfo, type, &LootBoxInfo::type);
    return found == lootBoxesInfo.end() ? nullptr : found->get();
}

const ItemInfo* LootBoxesManager::GetRandomItemInLootBoxOfType(LootBoxType type) const {
    const LootBoxInfo* box = GetLootBoxInfoOfType(type);
    // An unknown type gives null without a draw, so callers need only one test for both cases.
    return box ? box->GetRandomItemInLootBox(GameRandom().Range(0, ItemInfo::ALL_CHANCES + 1)) : nullptr;
}

std::vector<LootBoxInInventory>& LootBoxesManager::GetLootBoxesInInventory() {
    return UserPreferences::Data().lootBoxesInInventory.lootBoxes;
}

LootBoxInInventory* LootBoxesManager::LootBoxInSlot(int slotId) {
    auto& boxes = GetLootBoxesInInventory();
    const auto found = std::ranges::find(boxes, slotId, &LootBoxInInventory::slotId);
    // The pointer leads into the saved vector, so it must not be kept across an addition or a
    // removal.
    return found == boxes.end() ? nullptr : &*found;
}

int LootBoxesManager::GetFreeSlotId() {
    // Each slot number is turned into its chest and compared with null: with chests in 1 and 3,
    // the lookup for 2 is null and 2 is returned.
    const auto free = std::ranges::find(slotsId, nullptr, LootBoxInSlot);
    return free == slotsId.end() ? -1 : *free;
}

bool LootBoxesManager::AddLootBoxToInventory(LootBoxType type) {
    const int slotId = GetFreeSlotId();
    if (slotId < 0) return false;
    // The fields not named here take the record's defaults.
    UserPreferences::Data().lootBoxesInInventory.AddLootBoxToInventory({.slotId = slotId, .lootBoxType = type});
    UserPreferences::Save();
    return true;
}

bool LootBoxesManager::RemoveLootBoxFromInventory(int slotId) {
    auto& boxes = GetLootBoxesInInventory();
    const auto found = std::ranges::find(boxes, slotId, &LootBoxInInventory::slotId);
    if (found == boxes.end()) return false;
    // Later records move down one place, so pointers to them then lead to a different chest or
    // past the end.
    boxes.erase(found);
    UserPreferences::Save();
    return true;
}

void LootBoxesManager::SendRequestForServerTime(ServerTimeCallback callback) {
    // Stored before the request goes out, so that it is in place for the reply.
    onMessageReceivedAction = std::move(callback);
    std::string server = CurrentPlatform().settings.servers.web;
    if (server.ends_with('/')) server.pop_back();
    LittleRequester::LittleHttpNetworkRequester::instance()->SendRequest(
        {.address = server.empty() ? "" : server + "/UserRequests.php?t=19", .sender = this});
}

void LootBoxesManager::OnMessageReceived(const LittleRequester::LittleResponse& response) {
    const auto reply = ParseRecord<NetworkGetServerTimeResponseData>(response.data);
    // The member is emptied before the callback runs, so a callback that sends a new request does
    // not lose the one it has just stored. Success means that the reply could be parsed.
    std::exchange(onMessageReceivedAction, {})(reply.has_value(), reply ? reply->server_time : "");
}

// A saved chest knows only its type; its figures are the catalogue's.

int LootBoxInInventory::GetTimeToOpenLootBox() const {
    const LootBoxInfo* box = LootBoxesManager::instance()->GetLootBoxInfoOfType(lootBoxType);
    // Uses the count stored in the chest, not the player's current one. An unknown type gives 0.
    return box ? static_cast<int>(box->GetTimeToOpenBox(openingsCountWhenClickedToUnbox)) : 0;
}

int LootBoxInInventory::GetOpenPrice() const {
    const LootBoxInfo* box = LootBoxesManager::instance()->GetLootBoxInfoOfType(lootBoxType);
    return box ? box->GetMoneyOpenPrice(openingsCountWhenClickedToUnbox) : 0;
}

}  // namespace game
