/*
 * Runs the offer of one skin: Initialize stores the skin and fades the panel in, WatchAd asks for
 * a rewarded ad, and UnlockSkin is handed over as what follows it. Initialize has to come first,
 * as UnlockSkin dereferences the stored skin.
 */
#include "game/meta/star_skin_panel.hpp"

#include "game/commerce/ads_controller.hpp"
#include "game/meta/skins_manager.hpp"

namespace game {

void UI_UnlockSkinWithStarsPanel::Describe(Schema<UI_UnlockSkinWithStarsPanel>& schema) {
    using Self = UI_UnlockSkinWithStarsPanel;
    schema.Field("noThanksButton", &Self::noThanksButton)
        .Field("buttonUnlockWaitTime", &Self::buttonUnlockWaitTime)
        .Operation("WatchAd", &Self::WatchAd)
        .Operation("ReloadScene", &Self::ReloadScene)
        .Operation("OnNextButtonPressed", &Self::OnNextButtonPressed);
}

void UI_UnlockSkinWithStarsPanel::Initialize(SkinData& skin) {
    panelAnimation->FadeIn();
    toUnlock = &skin;
    // Zero hides the button at once; the tween waits for buttonUnlockWaitTime, 3 seconds by
    // default, before growing it back.
    noThanksButton->SetLocalScale(0);
    Tween(0, 1, {.time = 0.7F, .delay = buttonUnlockWaitTime, .ease = Ease::OutBack},
          [this](float scale) { noThanksButton->SetLocalScale(scale); });
}

void UI_UnlockSkinWithStarsPanel::WatchAd() {
    LogWarning("Trying To Unlock Level");
    AdsController::instance()->ShowRewardedAd(this, &UI_UnlockSkinWithStarsPanel::UnlockSkin);
}

void UI_UnlockSkinWithStarsPanel::UnlockSkin() {
    // Ownership and wearing are both settled before the scene loads again.
    SkinsManager::instance()->UnlockSkin(*toUnlock, true);
    SkinsManager::instance()->EquipSkin(*toUnlock);
    ReloadScene();
}

void UI_UnlockSkinWithStarsPanel::ReloadScene() {
    LoadScene(SceneName());
}

}  // namespace game
