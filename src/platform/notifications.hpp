#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"

namespace platform {

/// A kind of notification, which the player can switch off as a whole.
struct NotificationChannel {
    enum class Importance { None, Low, Default, High };
    enum class Visibility { Secret, Private, Public };

    std::string id;
    std::string name;
    std::string description;
    std::string group;
    Importance importance = Importance::Default;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool lights = false;
    bool vibration = false;
    std::vector<std::chrono::milliseconds> vibrationPattern;
    Visibility lockScreenVisibility = Visibility::Public;
};

/// A message for the device's tray.
struct Notification {
    std::string title;
    std::string text;
    /// By the clock on the player's wall.
    CalendarTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

/// `Unavailable` when the service cannot tell, `Unknown` for an id that it does not have.
enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

/// Shows notifications at their time, whether the app is running or not. It holds at most one for each id.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    /// Gives the id that it has chosen.
    virtual int Send(const Notification& notification, std::string_view channelId) = 0;
    virtual void SendWithId(int id, const Notification& notification, std::string_view channelId) = 0;
    /// Does nothing unless `id` is scheduled.
    virtual void UpdateScheduled(int id, const Notification& notification, std::string_view channelId) = 0;
    virtual void CancelAllDisplayed() = 0;
};

}  // namespace platform
