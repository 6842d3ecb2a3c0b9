/*
 * Shows sheets made from templates over the game and hands the player's choice to whoever opened
 * them. `Show` instantiates the template and attaches the callback; buttons, a countdown or the
 * back key then lead to `Choose` through events wired in the template. `SheetKeys` keeps key input
 * from the game while a sheet is open.
 */
#include "desktop/services/system_sheet.hpp"

#include "engine/scene/input.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/search.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/text.hpp"

namespace desktop {

using namespace engine;

namespace {

/// Gives the keys to the youngest sheet before any component of the game sees them.
class SheetKeys final : public System {
public:
    void HandleInput() override {
        if (!Input().back && Input().key == 0) return;
        const std::vector<SystemSheet*> sheets = FindAllInScene<SystemSheet>();
        if (sheets.empty()) return;
        // What back does depends on what the template wires to `onBack`; with nothing wired, the
        // key is merely swallowed.
        if (Input().back) sheets.back()->PressBack();
        Runtime::Current().Inputs().SwallowKeys();
    }
};

}  // namespace

void SystemSheet::Describe(Schema<SystemSheet>& schema) {
    schema.Field("onBack", &SystemSheet::onBack).Operation("Choose", &SystemSheet::Choose);
}

SystemSheet& SystemSheet::Show(std::string_view path, OnChosen onChosen) {
    auto& sheet = Instantiate(path).Get<SystemSheet>();
    sheet.Object().KeepAcrossScenes();
    // Attached after instantiation, so a choice made while the template is being created would go
    // unheard.
    sheet.onChosen = std::move(onChosen);
    return sheet;
}

void SystemSheet::Fill(std::string_view label, std::string text) {
    Ref<SceneObject>(Object().FindChild(label))->Get<UiText>().SetText(std::move(text));
}

void SystemSheet::Choose(const std::string& choice) {
    Object().Destroy();
    // The callback is taken out before it runs, so a second `Choose`, even one made from inside
    // it, finds nothing to call.
    if (onChosen) std::exchange(onChosen, {})(choice);
}

void SheetCountdown::Describe(Schema<SheetCountdown>& schema) {
    schema.Field("seconds", &SheetCountdown::seconds)
        .Field("bar", &SheetCountdown::bar)
        .Field("onElapsed", &SheetCountdown::onElapsed);
}

void SheetCountdown::OnCreated() {
    // The share runs evenly from 0 to 1: with `seconds` at 10, the bar stands at 0.5 after 5
    // seconds.
    Tween(0, 1, {.time = seconds, .ease = Ease::Linear}, [this](float share) {
        bar->SetValue(share);
    }).OnComplete([this] { onElapsed.Invoke(); });
}

// Belongs before the first `Show`, since without `SheetKeys` the game would receive the keys
// pressed on a sheet.
void InstallSystemSheets(Runtime& runtime) {
    runtime.Registry().Add<SystemSheet, SheetCountdown>();
    runtime.AddSystem<SheetKeys>();
}

}  // namespace desktop
