#pragma once

#include "engine/scene/runtime.hpp"
#include "engine/ui/scroll_view.hpp"

namespace engine {

/// Routes the pointer to the screens, and lays them out at the end of each frame.
class UiSystem final : public System {
public:
    bool IsPointerOverUi() const { return overUi; }
    bool PressBeganOverUi() const { return pressBeganOverUi; }

private:
    void HandleInput() override;
    void EndFrame() override;

    void Press(SceneObject* hit);
    bool HasMovedToScroll() const;
    void BeginScrolling();
    void Release();
    void Hover(SceneObject* object);

    bool overUi = false;
    bool pressBeganOverUi = false;
    Vec2 pressedAt{};
    Ref<SceneObject> pressed;
    Ref<SceneObject> hovered;
    /// The scroll view in which the press began.
    Ref<ScrollView> scroller;
    bool scrolling = false;
};

void InstallUi(Runtime& runtime);

}  // namespace engine
