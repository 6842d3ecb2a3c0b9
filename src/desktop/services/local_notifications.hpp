#pragma once

#include <filesystem>
#include <map>

#include "desktop/services/stand_in.hpp"
#include "platform/notifications.hpp"

namespace desktop {

/// Keeps the schedule in a file and shows nothing: a notification counts as delivered once its time has come.
class LocalNotifications final : public platform::Notifications, public StandIn {
public:
    LocalNotifications(platform::AnswerQueue& answers, const platform::Clock& clock, std::filesystem::path file);

    void RegisterChannel(const platform::NotificationChannel& channel) override { channels[channel.id] = channel; }
    platform::NotificationStatus Status(int id) const override;
    int Send(const platform::Notification& notification, std::string_view channelId) override;
    void SendWithId(int id, const platform::Notification& notification, std::string_view channelId) override;
    void UpdateScheduled(int id, const platform::Notification& notification, std::string_view channelId) override;
    void CancelAllDisplayed() override;

    /// The scheduled and the delivered ones, by id.
    const std::map<int, platform::Notification>& Held() const { return held; }

private:
    void Load();
    void Store() const;

    const platform::Clock& clock;
    std::filesystem::path file;
    std::map<std::string, platform::NotificationChannel, std::less<>> channels;
    std::map<int, platform::Notification> held;
};

}  // namespace desktop
