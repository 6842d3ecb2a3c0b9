/*
 * Schedules the reminders that call a player back, by way of the platform's notification service.
 * NotificationManager registers the channel and wraps the service in static methods, which the
 * attendance component uses in its first frame. For each reminder asset it builds a notification
 * timed from now, then either updates the one pending under the asset's id or sends a new one
 * under that id.
 */
#include "game/screens/reminders.hpp"

#include "engine/core/log.hpp"
#include "engine/core/names.hpp"
#include "engine/scene/runtime.hpp"
#include "game/foundation/calendar.hpp"
#include "game/foundation/language_controller.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

using platform::Notification;
using platform::NotificationChannel;
using platform::NotificationStatus;

// Registration, sends and updates must all name this same id, as it ties a notification to the
// channel's settings.
constexpr const char* CHANNEL_ID = "vorlak_notifications";
constexpr const char* CHANNEL_NAME = "Vorlak Notifications";

platform::Notifications& Service() {
    return *CurrentPlatform().notifications;
}

}  // namespace

void TimeSpanSerializable::Describe(Schema<TimeSpanSerializable>& schema) {
    schema.Field("_days", &TimeSpanSerializable::_days)
        .Field("_hours", &TimeSpanSerializable::_hours)
        .Field("_minutes", &TimeSpanSerializable::_minutes)
        .Field("_seconds", &TimeSpanSerializable::_seconds);
}

// The parts add up without loss, as each unit is a whole number of seconds: 1 day, 2 hours and 30
// minutes give 86400 + 7200 + 1800 = 95400 seconds.
std::chrono::seconds TimeSpanSerializable::ToTimeSpan() const {
    using namespace std::chrono;
    return days(_days) + hours(_hours) + minutes(_minutes) + seconds(_seconds);
}

void NotificationScriptableObject::Describe(Schema<NotificationScriptableObject>& schema) {
    schema.Field("_id", &NotificationScriptableObject::_id)
        .Field("_title", &NotificationScriptableObject::_title)
        .Field("_message", &NotificationScriptableObject::_message)
        .Field("_delay", &NotificationScriptableObject::_delay);
}

// The texts are looked up and the clock is read at each call, so a result should be scheduled at
// once and not kept for later. A pending notification keeps the language it was made in until it
// is updated.
Notification NotificationScriptableObject::CreateNotification() const {
    return {.title = LanguageController::GetString(_title),
            .text = LanguageController::GetString(_message),
            .fireTime = LocalNow() + _delay.ToTimeSpan()};
}

void NotificationManager::OnCreated() {
    Object().KeepAcrossScenes();
    Service().RegisterChannel({.id = CHANNEL_ID,
                               .name = CHANNEL_NAME,
                               .description = CHANNEL_NAME,
                               .importance = NotificationChannel::Importance::High,
                               .lights = true,
                               .vibration = true,
                               .lockScreenVisibility = NotificationChannel::Visibility::Private});
}

void NotificationManager::OnFirstFrame() {
    Service().CancelAllDisplayed();
}

// Only the Scheduled status counts. An id with any other status gives false, and
// AttendanceNotificationsManager then sends its reminder anew.
bool NotificationManager::IsNotificationScheduled(int id) {
    const NotificationStatus status = Service().Status(id);
    const bool scheduled = status == NotificationStatus::Scheduled;
    LogInfo("status: {}", EnumName(status));
    LogInfo("isCheduled: {}", scheduled ? "True" : "False");
    return scheduled;
}

void NotificationManager::UpdateScheduledNotification(const Notification& notification, int id) {
    if (IsNotificationScheduled(id)) Service().UpdateScheduled(id, notification, CHANNEL_ID);
}

// The caller picks the id, so it can ask for the status again in a later run without having stored
// anything. With RegisterNotification, the returned id is the only handle.
void NotificationManager::RegisterNotificationExplicit(const Notification& notification, int id) {
    Service().SendWithId(id, SetNotificationIcons(notification), CHANNEL_ID);
}

int NotificationManager::RegisterNotification(const Notification& notification) {
    return Service().Send(SetNotificationIcons(notification), CHANNEL_ID);
}

// Works on its own copy, so the caller's notification stays as it was. Icons already set in it are
// replaced.
Notification NotificationManager::SetNotificationIcons(Notification notification) {
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    return notification;
}

void AttendanceNotificationsManager::Describe(Schema<AttendanceNotificationsManager>& schema) {
    schema.Field("_attendanceNotifications", &AttendanceNotificationsManager::_attendanceNotifications);
}

void AttendanceNotificationsManager::OnFirstFrame() {
    for (const Asset<NotificationScriptableObject>& reminder : _attendanceNotifications) {
        // The id from the asset is what links this run to the last one, so each reminder needs its
        // own. With a delay of 2 days, a start on Monday at 10:00 sets Wednesday at 10:00, and a
        // start on Tuesday at 9:00 moves it to Thursday at 9:00.
        const int id = reminder->NotificationID();
        if (NotificationManager::IsNotificationScheduled(id)) {
            NotificationManager::UpdateScheduledNotification(reminder->CreateNotification(), id);
        } else {
            NotificationManager::RegisterNotificationExplicit(reminder->CreateNotification(), id);
        }
    }
}

}  // namespace game
