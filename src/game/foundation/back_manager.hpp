#pragma once

#include "game/foundation/singleton.hpp"

namespace game {

/// A component that answers the device's back key once it is registered with the `BackManager`.
class IBackAction {
public:
    virtual ~IBackAction() = default;

    virtual void OnBackAction() = 0;
};

/// Hands the back key to the panel that registered last and still exists.
class BackManager final : public Singleton<BackManager> {
public:
    /// False when it is registered already.
    bool RegisterObject(IBackAction& panel);
    /// False when it was not registered.
    bool UnregisterObject(IBackAction& panel);
    void InvokeBackAction();

private:
    void OnFrame() override;

    std::vector<Ref<Component>> backObjects;
};

}  // namespace game
