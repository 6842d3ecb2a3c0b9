#pragma once

#include <vector>

#include "platform/analytics.hpp"
#include "platform/haptics.hpp"

// Stand-ins for the services that the game tells things and never asks. They note what they hear; nothing leaves the
// machine.
namespace desktop {

/// A motor that a desktop does not have.
class HapticsRecorder final : public platform::Haptics {
public:
    void Play(platform::HapticPattern pattern) override { played.push_back(pattern); }
    void Vibrate() override { ++vibrations; }

    std::vector<platform::HapticPattern> played;
    int vibrations = 0;
};

/// Keeps the events of this run.
class AnalyticsRecorder final : public platform::Analytics {
public:
    struct Event {
        std::string name;
        platform::AnalyticsData data;

        bool operator==(const Event&) const = default;
    };

    void CustomEvent(std::string_view name, const platform::AnalyticsData& data) override {
        events.push_back({std::string(name), data});
    }

    std::vector<Event> events;
};

/// Keeps each call as its name followed by its arguments.
class AttributionRecorder final : public platform::Attribution {
public:
    void SetDeveloperKey(std::string_view key) override { calls.push_back({"SetDeveloperKey", std::string(key)}); }
    void SetApplicationIdentifier(std::string_view identifier) override {
        calls.push_back({"SetApplicationIdentifier", std::string(identifier)});
    }
    void Start(std::string_view developerKey, std::string_view receiver) override {
        calls.push_back({"Start", std::string(developerKey), std::string(receiver)});
    }

    std::vector<std::vector<std::string>> calls;
};

}  // namespace desktop
