/*
 * Reads the skin catalogue and the lottery's prices, and fills in what the records leave out. Each
 * part's list gives its skins their type and id after it has been read, and the whole catalogue
 * can then be flattened into one list of pointers.
 */
#include "game/meta/skin_data.hpp"

namespace game {

void SkinData::Describe(Schema<SkinData>& schema) {
    // The id, the type and the two flags for unlocked and skipped are absent here, because other
    // code sets them after reading.
    schema.Field("name", &SkinData::name)
        .Field("lockedPreviewImage", &SkinData::lockedPreviewImage)
        .Field("unlockedPreviewImage", &SkinData::unlockedPreviewImage)
        .Field("price", &SkinData::price)
        .Field("unlockType", &SkinData::unlockType)
        .Field("starsToUnlock", &SkinData::starsToUnlock)
        .Field("isDefault", &SkinData::isDefault);
}

void Read(const Value& value, SkinData& skin) {
    Schema<SkinData>::Of().ReadRecord(&skin, value);
    // A locked picture named in the record is kept; a skin with neither picture gets none.
    if (skin.unlockedPreviewImage && !skin.lockedPreviewImage) {
        skin.lockedPreviewImage = Sprite::Load(skin.unlockedPreviewImage.Path() + "@Locked");
    }
}

void SkinTypeList::Describe(Schema<SkinTypeList>& schema) {
    schema.Field("skinPartType", &SkinTypeList::skinPartType).Field("skins", &SkinTypeList::skins);
}

void Read(const Value& value, SkinTypeList& list) {
    Schema<SkinTypeList>::Of().ReadRecord(&list, value);
    list.SetIds();
}

void SkinTypeList::SetIds() {
    for (SkinData& skin : skins) {
        skin.type = skinPartType;
        // Saved data stores these ids, so a change of this format would cut players off from skins
        // they own. The part keeps equal names in different parts distinct.
        skin.id = fmt::format("{0}_{1}", EnumName(skinPartType), skin.name);
    }
}

void SkinsList::Describe(Schema<SkinsList>& schema) {
    schema.Field("skinTypes", &SkinsList::skinTypes);
}

std::vector<SkinData*> SkinsList::GetAllSkins() {
    std::vector<SkinData*> all;
    for (SkinTypeList& list : skinTypes) {
        for (SkinData& skin : list.skins) {
            if (std::ranges::count(all, skin.id, &SkinData::id) > 0) {
                LogError("Duplicated skin ID: {0}!!!", skin.id);
                return {};
            }
            // The pointers lead into this object's own lists, so a copy needs a call of its own
            // and the lists must not grow afterwards.
            all.push_back(&skin);
        }
    }
    return all;
}

void SkinTypePrices::Describe(Schema<SkinTypePrices>& schema) {
    schema.Field("skinPartType", &SkinTypePrices::skinPartType).Field("prices", &SkinTypePrices::prices);
}

void SkinsLotteryPrices::Describe(Schema<SkinsLotteryPrices>& schema) {
    schema.Field("skinsLotteryPrices", &SkinsLotteryPrices::skinsLotteryPrices);
}

const std::vector<int>& SkinsLotteryPrices::GetPricesForType(SkinPartType partType) const {
    // If a part is listed twice, the first entry counts.
    const auto found = std::ranges::find(skinsLotteryPrices, partType, &SkinTypePrices::skinPartType);
    if (found == skinsLotteryPrices.end()) {
        throw DataError(fmt::format("The lottery has no prices for {}", EnumName(partType)));
    }
    return found->prices;
}

}  // namespace game
