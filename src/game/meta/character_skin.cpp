/*
 * Dresses a skeleton in skins, part by part. The body replaces the skeleton's whole skin and
 * colour, while other parts are looked up in PART_SLOTS and set slot by slot through FillSlot. The
 * first frame applies the equipped set, and later changes arrive through the OnSkinEquipped
 * subscription, held only while the component is enabled.
 */
#include "game/meta/character_skin.hpp"

#include "game/meta/skins_manager.hpp"

namespace game {
namespace {

/// The most slots that one part dresses.
constexpr std::size_t maxTypeElementCount = 2;

/// Where a part goes on the skeleton, and the skin that fills a slot for which the chosen one has nothing.
struct PartSlots {
    SkinPartType type;
    std::array<std::string_view, maxTypeElementCount> slots;
    std::string_view fallbackNumber;
};

// A part with a single slot leaves its second entry empty, which ends the loop in EquipSkin.
constexpr std::array PART_SLOTS{
    PartSlots{SkinPartType::Accessories, {"eyes", "accesory_eyes"}, "001"},
    PartSlots{SkinPartType::Hair, {"head"}, "000"},
    PartSlots{SkinPartType::Facial, {"mustache", "beard"}, "000"},
    PartSlots{SkinPartType::Special, {"accesory_back"}, "000"},
};

// Tries the chosen skin, then the fallback, and clears the slot if neither has an attachment. For
// "skin012" and the slot "beard" the digits are "012", so it looks for "skin012/beard_012" and
// then "skin000/beard_000".
void FillSlot(Skeleton& figure, std::string_view slot, const std::string& skinName, std::string_view fallbackNumber) {
    std::string digits = skinName;
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });

    for (const std::string& attachment :
         {fmt::format("{0}/{1}_{2}", skinName, slot, digits), fmt::format("skin{0}/{1}_{0}", fallbackNumber, slot)}) {
        if (figure.HasAttachment(slot, attachment)) return figure.SetAttachment(slot, attachment);
    }
    figure.ClearAttachment(slot);
}

}  // namespace

void CharacterSkin::Describe(Schema<CharacterSkin>& schema) {
    schema.Field("skeleton", &CharacterSkin::skeleton).Operation("ResetSkinPose", &CharacterSkin::ResetSkinPose);
}

void CharacterSkin::OnEnabled() {
    SkinsManager::instance()->OnSkinEquipped.Subscribe(this, &CharacterSkin::EquipSkin);
}

void CharacterSkin::OnDisabled() {
    // The manager may already be gone here, and then there is nothing to unsubscribe from.
    if (const auto skins = SkinsManager::instance()) skins->OnSkinEquipped.UnsubscribeAll(this);
}

void CharacterSkin::EquipCurrentSkinSet() {
    // The set is ordered by part, which puts the body first.
    for (const auto& [part, skin] : SkinsManager::instance()->currentSkinSet) EquipSkin(*skin);
}

void CharacterSkin::EquipSkin(const SkinData& skin) {
    Skeleton& figure = skeleton->GetSkeleton();
    const Color tint = skin.isUnlocked ? Color::White() : Color::Black();
    if (skin.type == SkinPartType::Body) {
        figure.SetSkin(skin.name);
        figure.SetColor(tint);
        return;
    }

    const auto* part = std::ranges::find(PART_SLOTS, skin.type, &PartSlots::type);
    // A type without an entry in the table leaves the figure as it is.
    if (part == PART_SLOTS.end()) return;
    for (const std::string_view slot : part->slots) {
        if (slot.empty()) break;
        FillSlot(figure, slot, skin.name, part->fallbackNumber);
        figure.SetSlotColor(slot, tint);
    }
}

void CharacterSkin::ResetSkinPose(const std::string& animationName) {
    // An empty name stands for the menu's idle animation.
    skeleton->Play(animationName.empty() ? "menu_idle" : animationName);
    skeleton->Advance(0);
}

}  // namespace game
