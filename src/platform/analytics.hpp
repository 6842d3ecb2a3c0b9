#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using AnalyticsData = std::map<std::string, std::variant<int, std::string>>;

/// The service that counts what players do.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void CustomEvent(std::string_view name, const AnalyticsData& data) = 0;
};

/// The service that tells which advertisement led to an installation.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SetDeveloperKey(std::string_view key) = 0;
    virtual void SetApplicationIdentifier(std::string_view identifier) = 0;
    /// `receiver` names the scene object that takes the service's callbacks.
    virtual void Start(std::string_view developerKey, std::string_view receiver) = 0;
};

}  // namespace platform
