/*
 * Keeps notifications by id in a map and rewrites the file after each change to it. No timer marks
 * a notification as delivered; Status works that out from the clock whenever it is asked. Channels
 * are not part of the file, so they must be registered in every run before anything is sent.
 */
#include "desktop/services/local_notifications.hpp"

#include "engine/formats/files.hpp"
#include "engine/formats/json.hpp"

namespace desktop {

using engine::Json;
using platform::Notification;
using platform::NotificationStatus;

LocalNotifications::LocalNotifications(platform::AnswerQueue& answers, const platform::Clock& clock,
                                       std::filesystem::path file)
    : StandIn(answers), clock(clock), file(std::move(file)) {
    // `this->` is needed: the parameter of the same name has already been moved from.
    if (engine::PathExists(this->file)) Load();
}

NotificationStatus LocalNotifications::Status(int id) const {
    if (conduct != Conduct::Work) return NotificationStatus::Unavailable;
    const auto found = held.find(id);
    if (found == held.end()) return NotificationStatus::Unknown;
    // Fire times are in local time, so the offset is added to the clock first. At an offset of two
    // hours, a notification for 18:00 is due when the clock says 16:00.
    const bool due = found->second.fireTime <= clock.Now() + clock.LocalOffset();
    return due ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

// Picks the lowest free id from 1 up: with 1, 2 and 4 held, it takes 3. Delivered notifications
// occupy their ids until they are cancelled.
int LocalNotifications::Send(const Notification& notification, std::string_view channelId) {
    int id = 1;
    while (held.contains(id)) ++id;
    SendWithId(id, notification, channelId);
    return id;
}

void LocalNotifications::SendWithId(int id, const Notification& notification, std::string_view channelId) {
    // A phone, too, drops what is sent on a channel that it does not know.
    if (conduct != Conduct::Work || !channels.contains(channelId)) return;
    // Replaces whatever the id held before, even a notification that was already delivered.
    held[id] = notification;
    Store();
}

void LocalNotifications::UpdateScheduled(int id, const Notification& notification, std::string_view channelId) {
    // Leaves unknown and delivered ids alone, so an update cannot bring back a notification whose
    // time has passed.
    if (Status(id) == NotificationStatus::Scheduled) SendWithId(id, notification, channelId);
}

void LocalNotifications::CancelAllDisplayed() {
    const auto displayed = [this](const auto& entry) { return Status(entry.first) == NotificationStatus::Delivered; };
    // Writes the file only if something was removed. Unless `conduct` is Work, Status reports
    // Unavailable and nothing is removed.
    if (std::erase_if(held, displayed) > 0) Store();
}

// Sets an unparsable file aside, so that the next Store does not overwrite it, and starts with an
// empty schedule. If an id occurs twice, the later entry wins.
void LocalNotifications::Load() {
    const std::optional<Json> schedule = Json::Parse(engine::ReadWholeFile(file).value_or(""));
    if (!schedule) {
        engine::SetFileAside(file);
        return;
    }
    for (const Json& entry : schedule->Items()) {
        const platform::CalendarTime fireTime(std::chrono::seconds(entry["fireTime"].Or(std::uint32_t{})));
        held[entry["id"].Or(0)] = {entry["title"].Or(""), entry["text"].Or(""), fireTime, entry["smallIcon"].Or(""),
                                   entry["largeIcon"].Or("")};
    }
}

// Writes the complete schedule, delivered entries included, so that their status survives a
// restart.
void LocalNotifications::Store() const {
    Json::Array schedule;
    for (const auto& [id, notification] : held) {
        schedule.emplace_back(Json::Object{{"id", id},
                                           {"title", notification.title},
                                           {"text", notification.text},
                                           {"fireTime", std::chrono::system_clock::to_time_t(notification.fireTime)},
                                           {"smallIcon", notification.smallIcon},
                                           {"largeIcon", notification.largeIcon}});
    }
    engine::ReplaceFile(file, Json(schedule).Text());
}

}  // namespace desktop
