#pragma once

#include "engine/animation/skeleton_animation.hpp"
#include "game/meta/skin_data.hpp"

namespace game {

/// Dresses the player's figure in what is equipped, now and later, and poses it.
class CharacterSkin final : public Component {
public:
    static void Describe(Schema<CharacterSkin>& schema);

    void EquipCurrentSkinSet();
    /// Only this figure changes, so it also serves for previews. A locked skin is drawn black.
    void EquipSkin(const SkinData& skin);
    /// Plays that animation from its start, and shows it in this very frame.
    void ResetSkinPose(const std::string& animationName);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override { EquipCurrentSkinSet(); }

    Ref<SkeletonAnimation> skeleton;
};

}  // namespace game
