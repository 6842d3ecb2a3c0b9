/*
 * Drives the skin buttons and part tabs of the wardrobe. A press goes to the SkinsMenu, which
 * equips, previews or changes the part; the buttons themselves change no ownership. A skin button
 * derives its look afresh from SkinsManager and its SkinData at each refresh, so it has to be
 * refreshed after either changes. Initialize must run before the other calls on a skin button,
 * since they dereference the skin it stores.
 */
#include "game/meta/wardrobe/skin_button.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/language_controller.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/meta/wardrobe/skins_menu.hpp"

namespace game {
namespace {

constexpr float POP_IN_FROM = 0.3F;
// OutBack overshoots, so the button grows a little past its full size and then settles.
constexpr TweenOptions POP_IN{.time = 0.4F, .ease = Ease::OutBack};
constexpr float PRESSED_TAB_SCALE = 1.2F;

}  // namespace

void SkinButton::Describe(Schema<SkinButton>& schema) {
    schema.Field("ItemImage", &SkinButton::ItemImage)
        .Field("PriceTag", &SkinButton::PriceTag)
        .Field("previewImage", &SkinButton::previewImage)
        .Field("priceText", &SkinButton::priceText)
        .Field("priceIcon", &SkinButton::priceIcon)
        .Field("basicButtonSprite", &SkinButton::basicButtonSprite)
        .Field("ownedButtonSprite", &SkinButton::ownedButtonSprite)
        .Field("equippedButtonSprite", &SkinButton::equippedButtonSprite)
        .Field("selectedButtonSprite", &SkinButton::selectedButtonSprite)
        .Field("achievementButtonSprite", &SkinButton::achievementButtonSprite)
        .Field("basicTagSprite", &SkinButton::basicTagSprite)
        .Field("ownedTagSprite", &SkinButton::ownedTagSprite)
        .Field("equippedTagSprite", &SkinButton::equippedTagSprite)
        .Field("achievementTagSprite", &SkinButton::achievementTagSprite)
        .Field("CoinsIcon", &SkinButton::CoinsIcon)
        .Field("AchievementIcon", &SkinButton::AchievementIcon)
        .Field("AdIcon", &SkinButton::AdIcon)
        .Field("priceColorBasic", &SkinButton::priceColorBasic)
        .Field("priceColorAchievement", &SkinButton::priceColorAchievement)
        .Operation("ButtonPressed", &SkinButton::ButtonPressed);
}

void SkinButton::Initialize(SkinsMenu& menu, SkinData& skin) {
    skinsMenu = menu;
    skinData = &skin;
    RefreshImages();
    // A button that is initialized again may still be popping in, and two tweens would fight over
    // one scale.
    Object().StopTweens();
    // The factor multiplies the scale stored on creation: a target of 2 starts at 0.6 and ends at
    // 2. Using the stored scale keeps repeated calls from shrinking the button.
    Tween(POP_IN_FROM, 1, POP_IN, [this](float scale) { Object().SetLocalScale(targetScale * scale); });
}

void SkinButton::ButtonPressed() {
    AudioController::instance()->PlayButtonSound();
    if (skinData->isUnlocked) {
        skinsMenu->EquipSkin(*skinData);
    } else {
        skinsMenu->SkinPreview(*skinData);
    }
    skinsMenu->Select(*this);
}

SkinState SkinButton::State() const {
    // Wearing is tested first, as a worn skin is normally owned as well and would otherwise read
    // as OWNED. DEFAULT is thus left for a skin that is neither worn nor owned.
    if (SkinsManager::instance()->IsEquipped(*skinData)) return SkinState::EQUIPED;
    return skinData->isUnlocked ? SkinState::OWNED : SkinState::DEFAULT;
}

void SkinButton::RefreshImages() {
    const SkinState state = State();
    priceText->Object().SetActive(state == SkinState::DEFAULT);
    priceIcon->Object().SetActive(state == SkinState::DEFAULT);
    switch (state) {
        case SkinState::EQUIPED: SetFrame(equippedButtonSprite, equippedTagSprite); break;
        case SkinState::OWNED: SetFrame(ownedButtonSprite, ownedTagSprite); break;
        case SkinState::DEFAULT: ShowHowToUnlock(); break;
    }
    // Goes by ownership and not by state, so a skin that is worn without being owned would get the
    // equipped frame around its locked picture.
    previewImage->sprite = skinData->isUnlocked ? skinData->unlockedPreviewImage : skinData->lockedPreviewImage;
}

void SkinButton::SetFrame(const Sprite& frame, const Sprite& tag) {
    ItemImage->sprite = frame;
    PriceTag->sprite = tag;
}

void SkinButton::ShowHowToUnlock() {
    // The unlock type picks the frame, while isAchievementReward picks the text colour and,
    // outside DEFUALT, the icon. A skin that is neither DEFUALT nor an achievement reward gets the
    // achievement frame with the ad icon and the basic text colour.
    if (skinData->unlockType == SkinUnlockType::DEFUALT) {
        SetFrame(basicButtonSprite, basicTagSprite);
        priceIcon->sprite = CoinsIcon;
    } else {
        SetFrame(achievementButtonSprite, achievementTagSprite);
        priceIcon->sprite = skinData->isAchievementReward() ? AchievementIcon : AdIcon;
    }
    priceText->color = skinData->isAchievementReward() ? priceColorAchievement : priceColorBasic;
    // The text is the same for all locked skins; the icon tells them apart.
    priceText->SetText(LanguageController::GetString("AchievementSkinButton_Unlock"));
}

void SkinButton::SetSelected(bool selected) {
    // Refreshing first puts the ordinary frame back, which is all that deselecting needs. The
    // selected frame then replaces only the button's own sprite, and the tag keeps its look.
    RefreshImages();
    if (selected && !skinData->isUnlocked) ItemImage->sprite = selectedButtonSprite;
}

void SkinTypeButton::Describe(Schema<SkinTypeButton>& schema) {
    schema.Field("skinType", &SkinTypeButton::skinType)
        .Field("TagImage", &SkinTypeButton::TagImage)
        .Field("IconImage", &SkinTypeButton::IconImage)
        .Field("basicTab", &SkinTypeButton::basicTab)
        .Field("pressedTab", &SkinTypeButton::pressedTab)
        .Field("basicColor", &SkinTypeButton::basicColor)
        .Field("activeColor", &SkinTypeButton::activeColor)
        .Field("skinsMenu", &SkinTypeButton::skinsMenu)
        .Operation("ButtonPressed", &SkinTypeButton::ButtonPressed);
}

void SkinTypeButton::ButtonPressed() {
    skinsMenu->ActivateButtonSetsForType(skinType);
    AudioController::instance()->PlayButtonSound();
}

void SkinTypeButton::SetActiveState(bool pressed) {
    // The exchange stores the new state and returns the old one, so a repeated call does nothing.
    // As the state starts out false, a first call with false changes nothing either: the scene
    // must already show the tab unpressed.
    if (std::exchange(previousState, pressed) == pressed) return;
    // The open tab takes no presses, as its part is already on show.
    Object().Get<UiButton>().SetInteractable(!pressed);
    TagImage->sprite = pressed ? pressedTab : basicTab;
    IconImage->color = pressed ? activeColor : basicColor;
    // Sets the scale outright, so tabs are expected to rest at 1.
    Object().SetLocalScale(pressed ? PRESSED_TAB_SCALE : 1);
}

void SkinButtonPreviewSettings::Entry::Describe(Schema<Entry>& schema) {
    schema.Field("type", &Entry::type)
        .Field("offset", &Entry::offset)
        .Field("scale", &Entry::scale)
        .Field("rotation", &Entry::rotation);
}

void SkinButtonPreviewSettings::Describe(Schema<SkinButtonPreviewSettings>& schema) {
    schema.Field("settings", &SkinButtonPreviewSettings::settings);
}

const SkinButtonPreviewSettings::Entry* SkinButtonPreviewSettings::GetSettingsForType(SkinPartType type) const {
    // With two entries for one part the first wins. The pointer leads into `settings` and is good
    // only until that list changes.
    const auto found = std::ranges::find(settings, type, &Entry::type);
    return found == settings.end() ? nullptr : &*found;
}

}  // namespace game
