#pragma once

#include "game/prelude.hpp"
#include "platform/notifications.hpp"

namespace game {

/// A length of time as a data asset gives it.
class TimeSpanSerializable {
public:
    static void Describe(Schema<TimeSpanSerializable>& schema);
    static TimeSpanSerializable Zero() { return {}; }

    int Days() const { return _days; }
    int Hours() const { return _hours; }
    int Minutes() const { return _minutes; }
    int Seconds() const { return _seconds; }
    std::chrono::seconds ToTimeSpan() const;

private:
    int _days = 0;
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
};

/// A data asset: one reminder to come back and play.
class NotificationScriptableObject {
public:
    static void Describe(Schema<NotificationScriptableObject>& schema);

    int NotificationID() const { return _id; }
    /// In the player's language, and due after its delay from now.
    platform::Notification CreateNotification() const;

private:
    int _id = -1;
    /// The keys of texts.
    std::string _title;
    std::string _message;
    TimeSpanSerializable _delay;
};

/// Sets up the game's notification channel, clears the tray, and sends on that channel. It lasts the whole run.
class NotificationManager final : public Component {
public:
    static bool IsNotificationScheduled(int id);
    /// Does nothing unless `id` is still scheduled.
    static void UpdateScheduledNotification(const platform::Notification& notification, int id);
    static void RegisterNotificationExplicit(const platform::Notification& notification, int id);
    /// Gives the id that the service has chosen.
    static int RegisterNotification(const platform::Notification& notification);
    static platform::Notification SetNotificationIcons(platform::Notification notification);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
};

/// Puts every reminder off whenever its scene starts, so that only a player who stays away sees one.
class AttendanceNotificationsManager final : public Component {
public:
    static void Describe(Schema<AttendanceNotificationsManager>& schema);

private:
    void OnFirstFrame() override;

    std::vector<Asset<NotificationScriptableObject>> _attendanceNotifications;
};

}  // namespace game
