#pragma once

#include "engine/ui/ui.hpp"
#include "game/play/bullet_type.hpp"

namespace game {

/// One ball of the row.
class UI_Bullet final : public Component {
public:
    void SetSprite(const Sprite& sprite) const { bulletImage->SetSpriteAtNativeSize(sprite); }

private:
    void OnCreated() override { bulletImage = Object().Get<UiImage>(); }

    Ref<UiImage> bulletImage;
};

/// Counts the shots that are left and shows them as a row. The gold ones stand last and go first.
class UI_BulletsList final : public Component {
public:
    static void Describe(Schema<UI_BulletsList>& schema);

    void InitializeBulletSprites(int allBullets, int goldBullets, const BulletSprites& sprites);
    void UseBullet();

    int BulletsLeft() const { return normalBullets + goldenBullets; }
    int GoldBulletsLeft() const { return goldenBullets; }

private:
    static constexpr int maxBulletsIcons = 9;

    void OnCreated() override { startingSpacing = layoutGroup->Spacing(); }
    void TrimRow(int icons);
    void UpdateRow();

    Template<UI_Bullet> bulletPrefab;
    Ref<SceneObject> bulletsListTransform;
    Ref<HorizontalLayout> layoutGroup;
    /// Says how many balls the row has no room for.
    Ref<UiText> surplusText;
    /// Each icon beyond this many draws the row together by `spacingPerExceed`.
    int unmodifiedNumber = 6;
    float spacingPerExceed = -15;

    float startingSpacing = 20;
    std::vector<Ref<UI_Bullet>> bulletsList;
    int normalBullets = 0;
    int goldenBullets = 0;
};

}  // namespace game
