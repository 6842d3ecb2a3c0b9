/*
 * Holds the rules of the loot boxes: how long one takes to open, what opening costs and which item
 * a draw gives. Time and price depend on how many boxes were opened before, through ranges that
 * follow one another without gaps. LootBoxesLoader loads one asset per type and passes on only
 * those whose price and ranges are valid, which the lookups rely on.
 */
#include "game/meta/loot_boxes/loot_box_info.hpp"

#include "game/meta/skins_manager.hpp"

namespace game {

void ItemInfo::Describe(Schema<ItemInfo>& schema) {
    schema.Field("chanceToDrop", &ItemInfo::chanceToDrop)
        .Field("itemType", &ItemInfo::itemType)
        .Field("alternativePrize", &ItemInfo::alternativePrize)
        .Field("value", &ItemInfo::value);
}

void LootBoxUnboxingRange::Describe(Schema<LootBoxUnboxingRange>& schema) {
    schema.Field("min", &LootBoxUnboxingRange::min)
        .Field("max", &LootBoxUnboxingRange::max)
        .Field("timeToOpen", &LootBoxUnboxingRange::timeToOpen)
        .Field("openPrice", &LootBoxUnboxingRange::openPrice);
}

void LootBoxInfo::Describe(Schema<LootBoxInfo>& schema) {
    schema.Field("type", &LootBoxInfo::type)
        .Field("moneyBuyPrice", &LootBoxInfo::moneyBuyPrice)
        .Field("itemsInfo", &LootBoxInfo::itemsInfo)
        .Field("unboxingRanges", &LootBoxInfo::unboxingRanges);
}

const LootBoxUnboxingRange* LootBoxInfo::GetRange(std::uint32_t howManyOpenedBeforeSuccesfully) const {
    // Widened so that the comparison with the signed bounds stays signed; against the unsigned
    // count, a negative bound would turn into a huge number.
    const std::int64_t opened = howManyOpenedBeforeSuccesfully;
    const auto found = std::ranges::find_if(
        unboxingRanges, [opened](const auto& range) { return range.min <= opened && opened <= range.max; });
    // Points into `unboxingRanges`, so it holds only while that vector is unchanged.
    return found == unboxingRanges.end() ? nullptr : &*found;
}

const LootBoxUnboxingRange& LootBoxInfo::RangeOrLast(std::uint32_t opened) const {
    const LootBoxUnboxingRange* range = GetRange(opened);
    // Without ranges `at` throws, as the index wraps around. ValidateRangesTime rejects such a box
    // beforehand.
    return range ? *range : unboxingRanges.at(unboxingRanges.size() - 1);
}

double LootBoxInfo::GetTimeToOpenBox(std::uint32_t howManyOpenedBeforeSuccesfully) const {
    return RangeOrLast(howManyOpenedBeforeSuccesfully).timeToOpen;
}

int LootBoxInfo::GetMoneyOpenPrice(std::uint32_t howManyOpenedBeforeSuccesfully) const {
    return RangeOrLast(howManyOpenedBeforeSuccesfully).openPrice;
}

int LootBoxInfo::GetMoneyOpenPriceReducedByTime(std::uint32_t howManyOpenedBeforeSuccesfully, int secondsLeft) const {
    const LootBoxUnboxingRange* range = GetRange(howManyOpenedBeforeSuccesfully);
    // Beyond the ranges the last price applies in full, whatever time is left.
    if (!range) return GetMoneyOpenPrice(howManyOpenedBeforeSuccesfully);
    if (range->timeToOpen <= 0) return 0;
    // The share of the waiting time scales the price: a share of 0.25 and a price of 50 give 12.5,
    // which becomes 12.
    const float share = Progress(static_cast<float>(secondsLeft), static_cast<float>(range->timeToOpen));
    // Halves go to the even neighbour.
    return static_cast<int>(std::lrint(share * static_cast<float>(range->openPrice)));
}

// Adds up the chances until they reach the draw. With 2500, 2500 and 5000, a draw of 2500 gives
// the first item, 2501 the second and 5001 the third.
const ItemInfo* LootBoxInfo::GetRandomItemInLootBox(int value) const {
    // The highest draw gives the last item even if the chances add up to less. With 6000 and 3000,
    // 9500 gives null but 10000 the second item.
    if (value == ItemInfo::ALL_CHANCES && !itemsInfo.empty()) return &itemsInfo.back();
    std::int64_t sum = 0;
    for (const ItemInfo& item : itemsInfo) {
        sum += item.chanceToDrop;
        if (sum >= value) return &item;
    }
    return nullptr;
}

// A type that fails is left out, so a position in the result does not tell the type.
std::vector<Asset<LootBoxInfo>> LootBoxesLoader::LoadInfoAboutBoxes() {
    std::vector<Asset<LootBoxInfo>> boxes;
    for (const LootBoxType type : {LootBoxType::COMMON, LootBoxType::EPIC, LootBoxType::LEGENDARY}) {
        if (Asset<LootBoxInfo> box = LoadLootBoxType(type)) {
            boxes.push_back(std::move(box));
        } else {
            LogError("Can't load info about lootBox {}", EnumName(type));
        }
    }
    return boxes;
}

Asset<LootBoxInfo> LootBoxesLoader::LoadLootBoxType(LootBoxType type) {
    Asset<LootBoxInfo> box;
    // `box` stays null unless the load gets as far as this assignment.
    Guarded([&] { box = LoadAsset<LootBoxInfo>(fmt::format("LOOTBOX_{}", EnumName(type))); });
    return box && IsValidationOK(*box) ? box : nullptr;
}

// An unset price or bad ranges reject the box. Missing items or a wrong sum of chances are only
// logged, and the box still passes.
bool LootBoxesLoader::IsValidationOK(const LootBoxInfo& box) {
    const std::string_view name = EnumName(box.type);
    if (box.moneyBuyPrice == -1) {
        LogError("{} moneyBuyPrice == -1", name);
        return false;
    }
    if (!ValidateRangesTime(box)) return false;

    if (box.itemsInfo.empty()) LogError("{} has no items", name);
    double sum = 0;
    for (const ItemInfo& item : box.itemsInfo) sum += item.chanceToDrop;
    if (sum != ItemInfo::ALL_CHANCES) {
        LogError("{} all items in this box have more or less than 100% ({:g}%)", name, sum / 100);
    }
    return true;
}

// Ranges must start at 0 and join exactly: 0 to 4 has to be followed by one that starts at 5. A
// start at 4 or 6 fails.
bool LootBoxesLoader::ValidateRangesTime(const LootBoxInfo& box) {
    const auto fail = [&box](const std::string& problem) {
        LogError("{} {}", EnumName(box.type), problem);
        return false;
    };
    const std::vector<LootBoxUnboxingRange>& ranges = box.unboxingRanges;
    if (ranges.empty()) return fail("has no unboxing ranges");
    if (ranges.front().min != 0) return fail("RANGE_1 must have min == 0");
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].min > ranges[i].max) return fail(fmt::format("RANGE_{} min > max", i + 1));
    }
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        // Widened before the addition, since a last range may end at the largest int and adding 1
        // to that would overflow.
        if (std::int64_t{ranges[i - 1].max} + 1 != ranges[i].min) {
            return fail(fmt::format("RANGE_{} and RANGE_{} dont have overlap values", i, i + 1));
        }
    }
    return true;
}

bool LootBoxesLoader::IsSkinValidationOK(ItemType type, std::string_view value) {
    // Only CONST_SKIN looks at `value`; for other types the type alone decides.
    return type == ItemType::CONST_SKIN ? SkinsManager::instance()->SkinExists(value) : IsSkinRelatedItem(type);
}

}  // namespace game
