#pragma once

#include <functional>
#include <string>

#include "engine/scene/wired_event.hpp"
#include "engine/ui/slider.hpp"

namespace engine {
class Runtime;
}

namespace desktop {

/// A screen that a stand-in lays over the game where a phone would show one of its own. It outlives scene loads and
/// keeps the keys from the game until one of its buttons calls `Choose`; its template keeps the pointer away.
class SystemSheet final : public engine::Component {
public:
    using OnChosen = std::function<void(std::string_view choice)>;

    static void Describe(engine::Schema<SystemSheet>& schema);
    static SystemSheet& Show(std::string_view path, OnChosen onChosen);

    /// Sets the text of the object at that path of names.
    void Fill(std::string_view label, std::string text);
    /// Closes the sheet. Only the first choice counts.
    void Choose(const std::string& choice);
    /// Closes it unanswered: the choice is empty.
    void Dismiss() { Choose({}); }
    void PressBack() const { onBack.Invoke(); }

private:
    engine::WiredEvent<> onBack;
    OnChosen onChosen;
};

/// Fills a bar as an ad would play, and tells when it is full.
class SheetCountdown final : public engine::Component {
public:
    static void Describe(engine::Schema<SheetCountdown>& schema);

private:
    void OnCreated() override;

    float seconds = 0;
    engine::Ref<engine::UiSlider> bar;
    engine::WiredEvent<> onElapsed;
};

void InstallSystemSheets(engine::Runtime& runtime);

}  // namespace desktop
