/*
 * Keeps the registered panels as a stack in order of registration and passes the back key to the
 * newest one left.
 */
#include "game/foundation/back_manager.hpp"

#include "engine/scene/input.hpp"
#include "engine/scene/runtime.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"

namespace game {

bool BackManager::RegisterObject(IBackAction& panel) {
    const Ref<Component> entry = dynamic_cast<Component&>(panel);
    // A repeated registration keeps the panel's old place; it does not move it to the top.
    if (std::ranges::count(backObjects, entry) > 0) return false;
    backObjects.push_back(entry);
    return true;
}

bool BackManager::UnregisterObject(IBackAction& panel) {
    return std::erase(backObjects, dynamic_cast<Component*>(&panel)) > 0;
}

void BackManager::InvokeBackAction() {
    // Panels destroyed without unregistering leave null references, which must go before the last
    // entry is dereferenced.
    std::erase_if(backObjects, [](const Ref<Component>& panel) { return !panel; });
    if (!backObjects.empty()) dynamic_cast<IBackAction&>(*backObjects.back()).OnBackAction();
}

void BackManager::OnFrame() {
    if (Input().back && CurrentPlatform().device->System() == platform::OperatingSystem::Android) InvokeBackAction();
}

}  // namespace game
