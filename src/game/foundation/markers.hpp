#pragma once

#include "game/prelude.hpp"

// Components and calls that mark a place and do nothing, or next to nothing, in the running game.
namespace game {

/// Activates its object when it is created.
class EnableOnAwake final : public Component {
    void OnCreated() override { Object().SetActive(true); }
};

/// Marks scenery that never moves.
class EditorStaticBatching final : public Component {};

/// Marks sprites whose pivots are set while authoring.
class SpritesPivotAutomation final : public Component {};

/// Marks an object for trying out analytics.
class TestAnalytics final : public Component {};

/// A verbose log that is switched off.
struct HardLogger {
    static void Log(std::string_view /*message*/) {}
    static void LogWarning(std::string_view /*message*/) {}
    static void LogError(std::string_view /*message*/) {}
    static void LogException(const std::exception& /*failure*/) {}
    static void ClearConsole() {}
};

}  // namespace game
