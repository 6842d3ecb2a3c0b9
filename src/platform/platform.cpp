/*
 * Defines the special members of Platform where the included headers have made the type of each
 * service complete. A unique_ptr needs the full type to delete what it owns, so a service added to
 * the struct needs its definition here too.
 */
#include "platform/platform.hpp"

#include "platform/ad_mediation.hpp"
#include "platform/analytics.hpp"
#include "platform/answers.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/display.hpp"
#include "platform/game_services.hpp"
#include "platform/haptics.hpp"
#include "platform/http.hpp"
#include "platform/notifications.hpp"
#include "platform/sound_output.hpp"
#include "platform/store.hpp"
#include "platform/video.hpp"
#include "platform/web_view.hpp"
#include "platform/workers.hpp"

namespace platform {

Platform::Platform() : answers(std::make_unique<AnswerQueue>()) {}
Platform::Platform(Platform&&) noexcept = default;
Platform& Platform::operator=(Platform&&) noexcept = default;
Platform::~Platform() = default;

}  // namespace platform
