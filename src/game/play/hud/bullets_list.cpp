/*
 * Keeps the counts of normal and gold shots and mirrors them as a row of icons with a text for the
 * surplus. InitializeBulletSprites sets both counts and rebuilds the row; each UseBullet lowers
 * one count, trims the icons to the new total and refreshes spacing and text.
 */
#include "game/play/hud/bullets_list.hpp"

namespace game {

void UI_BulletsList::Describe(Schema<UI_BulletsList>& schema) {
    schema.Field("bulletPrefab", &UI_BulletsList::bulletPrefab)
        .Field("bulletsListTransform", &UI_BulletsList::bulletsListTransform)
        .Field("layoutGroup", &UI_BulletsList::layoutGroup)
        .Field("surplusText", &UI_BulletsList::surplusText)
        .Field("unmodifiedNumber", &UI_BulletsList::unmodifiedNumber)
        .Field("spacingPerExceed", &UI_BulletsList::spacingPerExceed);
}

void UI_BulletsList::InitializeBulletSprites(int allBullets, int goldBullets, const BulletSprites& sprites) {
    normalBullets = allBullets - goldBullets;
    goldenBullets = goldBullets;

    TrimRow(0);
    for (int i = 0; i < std::min(allBullets, maxBulletsIcons); ++i) {
        UI_Bullet& icon = bulletPrefab.Instantiate({.parent = bulletsListTransform.Get()});
        icon.SetSprite(i < normalBullets ? sprites.normalBulletSprite : sprites.goldBulletSprite);
        bulletsList.emplace_back(icon);
    }
    UpdateRow();
}

void UI_BulletsList::UseBullet() {
    if (goldenBullets > 0) {
        --goldenBullets;
    } else if (normalBullets > 0) {
        --normalBullets;
    }
    // Icons go only when fewer shots than icons are left. From 12 shots, shown as nine icons and
    // \"+3\", the next shot keeps all nine and shows \"+2\".
    TrimRow(BulletsLeft());
    UpdateRow();
}

void UI_BulletsList::TrimRow(int icons) {
    for (; std::ssize(bulletsList) > icons; bulletsList.pop_back()) bulletsList.back()->Object().Destroy();
}

void UI_BulletsList::UpdateRow() {
    const int icons = static_cast<int>(bulletsList.size());
    const int exceeding = std::max(icons - unmodifiedNumber, 0);
    // By default nine icons exceed the limit of 6 by 3, which changes the starting spacing by -45.
    layoutGroup->SetSpacing(startingSpacing + spacingPerExceed * static_cast<float>(exceeding));
    surplusText->SetText(BulletsLeft() > icons ? fmt::format("+{}", BulletsLeft() - icons) : "");
}

}  // namespace game
