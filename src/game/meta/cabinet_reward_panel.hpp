#pragma once

#include "engine/ui/ui.hpp"
#include "game/foundation/back_manager.hpp"

namespace game {

struct CabinetData;
struct SkinData;

/// Presents a skin that has just been won, for a full cabinet or in the lottery, and offers to put it on.
class UI_CabinetRewardPanelController final : public Component, public IBackAction {
public:
    static void Describe(Schema<UI_CabinetRewardPanelController>& schema);

    void InitializePanel(const CabinetData& cabinetData);
    void InitializeAsLotteryReward(SkinData& skin);
    /// Greys out all but the put-on button, where the scene has a grey-out.
    void TutorialRun();

    void OnPutOnSkinButtonPressed();
    void OnCloseButtonPressed();
    void OnBackAction() override { OnCloseButtonPressed(); }
    void ResetAnimationState();

private:
    static constexpr std::string_view cabinetCompletedSuffixSection = "UI_CabinetReward_CompletedSuffix";

    void OnFirstFrame() override { BackManager::instance()->RegisterObject(*this); }

    void Present(SkinData* skin, std::string name);
    void Close();
    void SetContentScale(float scale) { mainContent->SetLocalScale(scale); }
    void SetBackgroundAlpha(float alpha) { backgroundColorImage->SetAlpha(alpha); }

    Ref<UiImage> skinPreviewImage;
    Ref<UiText> cabinetCompletedText;
    Ref<UiImage> backgroundColorImage;
    Ref<UiText> skinName;
    Ref<SceneObject> mainContent;
    Ref<UiButton> claimButton;

    SkinData* skinData = nullptr;
};

}  // namespace game
