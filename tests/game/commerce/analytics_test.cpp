/*
 * Compares what reaches the analytics and attribution services with exact lists kept by desktop
 * recorders, so an extra, missing or reordered entry fails too.
 */
#include "desktop/services/recorders.hpp"
#include "game/commerce/analytics_controller.hpp"
#include "game/commerce/service_analytics_listener.hpp"
#include "support/empty_menu_test.hpp"

namespace game::CustomAnalytics {
namespace {

using testing::ElementsAre;
using Analytics = test::EmptyMenuTest;
using Sent = desktop::AnalyticsRecorder::Event;

TEST_F(Analytics, NothingIsSentUnlessAServiceListenerIsAdded) {
    StartEmpty();
    // Goes through the controller with no service listener added, so it must be absent from the
    // list below.
    AnalyticsController::OnAmmunitionDepleted(1);

    AnalyticsListenersCompact listeners;
    // A null listener must not stop the ones added after it from being told.
    listeners.AddListener(nullptr);
    listeners.AddListener(std::make_shared<ServiceAnalyticsListener>());
    listeners.OnAmmunitionDepleted(17);
    // Finishing a level sends nothing to the service.
    listeners.OnLevelFinished(true);
    listeners.OnSkipLevelGranted(1, 2);
    EXPECT_THAT(Service<desktop::AnalyticsRecorder>(&platform::Platform::analytics).events,
                ElementsAre(Sent{"Ammunition Depleted", {{"LevelId", "LevelId_17"}}},
                            Sent{"Skip Level Granted", {{"Skip Level Granted", 1}}}));
}

TEST_F(Analytics, AttributionStartsOnceAndItsKeyStaysOutOfTheLog) {
    const std::string key = "abcdefghijk01234567890";
    Set("attribution.developerKey=" + key);
    StartEmpty();
    // The key has to be set before the start. The application identifier is not pinned, only its
    // place in the order.
    EXPECT_THAT(Service<desktop::AttributionRecorder>(&platform::Platform::attribution).calls,
                ElementsAre(ElementsAre("SetDeveloperKey", key), ElementsAre("SetApplicationIdentifier", testing::_),
                            ElementsAre("Start", key, "AttributionManager")));
    EXPECT_TRUE(engine::FindObjectNamed("AttributionManager"));
    EXPECT_EQ(log.Count(key), 0);
}

}  // namespace
}  // namespace game::CustomAnalytics
