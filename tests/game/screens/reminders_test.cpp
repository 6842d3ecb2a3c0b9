/*
 * Checks how visits to the menu schedule, postpone and clear the reminders held by the desktop
 * notification service. The clock is moved on by hand, and the next start then shows what became
 * of each one.
 */
#include "game/screens/reminders.hpp"

#include "desktop/services/local_notifications.hpp"
#include "game/foundation/calendar.hpp"
#include "support/empty_menu_test.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::NotificationStatus;

class RemindersTest : public test::EmptyMenuTest {
protected:
    static constexpr int NEXT_DAY = 1;

    static desktop::LocalNotifications& Tray() {
        return Service<desktop::LocalNotifications>(&platform::Platform::notifications);
    }

    void OpenMenuAfter(std::chrono::hours away) {
        // Closed first, so that the time passes without the app running.
        Close();
        SkipTime(away);
        Start();
        RunFrames();
    }

    static std::chrono::minutes TimeLeft() {
        // Rounded, because some frames run between scheduling and reading; at() throws if the
        // reminder is not held.
        return std::chrono::round<std::chrono::minutes>(Tray().Held().at(NEXT_DAY).fireTime - LocalNow());
    }
};

TEST_F(RemindersTest, EachVisitPutsThemOffAndADeliveredOneIsSentAnew) {
    Set("device.language=Polish");
    OpenMenuAfter(0h);
    EXPECT_EQ(TimeLeft(), 24h);
    EXPECT_EQ(Tray().Held().at(NEXT_DAY).title, "Czas na trening!");

    // An update carries no icons, which tells it from a new one.
    OpenMenuAfter(8h);
    EXPECT_EQ(TimeLeft(), 24h);
    EXPECT_EQ(Tray().Held().at(NEXT_DAY).smallIcon, "");

    // The reminder was due after 24 hours, so at 25 it has been delivered and a new one with icons
    // is sent.
    OpenMenuAfter(25h);
    EXPECT_EQ(TimeLeft(), 24h);
    EXPECT_EQ(Tray().Held().at(NEXT_DAY).smallIcon, "icon_0");
    EXPECT_EQ(Tray().Held().size(), 3);
}

TEST_F(RemindersTest, StartingTheGameClearsOnlyWhatWasDelivered) {
    OpenMenuAfter(0h);
    SkipTime(25h);
    EXPECT_EQ(Tray().Status(NEXT_DAY), NotificationStatus::Delivered);

    StartEmpty();
    EXPECT_EQ(Tray().Status(NEXT_DAY), NotificationStatus::Unknown);
    // Of the three held, the delivered one is gone and two still wait.
    EXPECT_EQ(Tray().Held().size(), 2);
}

}  // namespace
}  // namespace game
