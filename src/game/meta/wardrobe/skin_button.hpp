#pragma once

#include "engine/ui/ui.hpp"
#include "game/meta/skin_data.hpp"

namespace game {

class SkinsMenu;

enum class SkinState { DEFAULT, OWNED, EQUIPED };

/// One skin in the menu's list.
class SkinButton final : public Component {
public:
    static void Describe(Schema<SkinButton>& schema);

    void Initialize(SkinsMenu& menu, SkinData& skin);
    SkinData& Skin() const { return *skinData; }
    /// Wears an owned skin, and previews a locked one.
    void ButtonPressed();
    void RefreshImages();
    /// Only a locked skin shows it: an owned one is worn as soon as it is selected.
    void SetSelected(bool selected);

private:
    void OnCreated() override { targetScale = Object().LocalScale(); }

    SkinState State() const;
    void SetFrame(const Sprite& frame, const Sprite& tag);
    void ShowHowToUnlock();

    Ref<UiImage> ItemImage;
    Ref<UiImage> PriceTag;
    Ref<UiImage> previewImage;
    Ref<UiText> priceText;
    Ref<UiImage> priceIcon;
    Sprite basicButtonSprite;
    Sprite ownedButtonSprite;
    Sprite equippedButtonSprite;
    Sprite selectedButtonSprite;
    Sprite achievementButtonSprite;
    Sprite basicTagSprite;
    Sprite ownedTagSprite;
    Sprite equippedTagSprite;
    Sprite achievementTagSprite;
    Sprite CoinsIcon;
    Sprite AchievementIcon;
    Sprite AdIcon;
    Color priceColorBasic;
    Color priceColorAchievement;

    Ref<SkinsMenu> skinsMenu;
    SkinData* skinData = nullptr;
    Vec2 targetScale{1, 1};
};

/// The tab of one part.
class SkinTypeButton final : public Component {
public:
    static void Describe(Schema<SkinTypeButton>& schema);

    SkinPartType Type() const { return skinType; }
    void ButtonPressed();
    void SetActiveState(bool pressed);

private:
    Ref<SkinsMenu> skinsMenu;
    SkinPartType skinType = SkinPartType::Body;
    Ref<UiImage> TagImage;
    Ref<UiImage> IconImage;
    Sprite basicTab;
    Sprite pressedTab;
    Color basicColor;
    Color activeColor;
    bool previousState = false;
};

/// A data asset: how the previews of each part would be placed on their buttons.
struct SkinButtonPreviewSettings {
    struct Entry {
        static void Describe(Schema<Entry>& schema);

        SkinPartType type{};
        Vec2 offset{};
        float scale = 1;
        float rotation = 0;
    };

    static void Describe(Schema<SkinButtonPreviewSettings>& schema);

    /// Null for a part without an entry.
    const Entry* GetSettingsForType(SkinPartType type) const;

    std::vector<Entry> settings;
};

}  // namespace game
