/*
 * Gathers the folders, settings and services of one run in a movable struct that owns each
 * service. The constructor makes the answer queue alone; the other pointers stay null until they
 * are filled in. Code that uses a service includes that service's header itself, as the types are
 * only declared here.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "platform/settings.hpp"

namespace platform {

class AdMediation;
class Analytics;
class AnswerQueue;
class Attribution;
class Clock;
class Device;
class Display;
class GameServices;
class Haptics;
class Http;
class Notifications;
class SoundOutput;
class Store;
class Video;
class WebViews;
class Workers;

/// Everything that the machine supplies to one run of the game.
struct Platform {
    Platform();
    Platform(Platform&&) noexcept;
    Platform& operator=(Platform&&) noexcept;
    ~Platform();

    std::filesystem::path assetFolder;
    /// Where saves and caches live from one run to the next.
    std::filesystem::path dataFolder;
    Settings settings;

    // Declared before the other services and so destroyed after them: JobsOnTheLoop, for one,
    // keeps a reference to the queue.
    std::unique_ptr<AnswerQueue> answers;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Display> display;
    std::unique_ptr<SoundOutput> sound;
    std::unique_ptr<Device> device;
    std::unique_ptr<Http> http;
    std::unique_ptr<Workers> workers;
    std::unique_ptr<Video> video;
    std::unique_ptr<WebViews> webViews;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<AdMediation> ads;
    std::unique_ptr<Store> store;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
};

}  // namespace platform
