#pragma once

#include <string>
#include <string_view>

#include "platform/answers.hpp"

namespace platform {

enum class AdSize { Fullscreen, Rewarded, AutomaticBanner };
enum class BannerAlignment { TopCenter, BottomCenter };
enum class ConsentState { Obtained, Withheld };
/// Whose dialog the ad network uses when it manages the player's consent itself.
enum class ConsentPlatform { None, Google };

struct AdConfiguration {
    bool consentRequired = false;
    ConsentPlatform managedConsent = ConsentPlatform::None;
    bool useGeoLocation = false;
    bool debugShake = true;
};

/// What the ad network reports, each on a later frame.
struct AdCallbacks {
    /// A full-screen ad of that placement is over, however it ended. Its incentive, if any, came before.
    Answer<const std::string&> resumedAfterAd;
    Answer<const std::string&> userEarnedIncentive;
    Answer<const std::string&> consentFailedToLoad;
    Answer<const std::string&> consentFailedToShow;
    Answer<> consentNeedsUserInterface;
    Answer<ConsentState> consentFinished;
};

/// The paid ad network. A placement is a named spot in the game that it keeps an ad ready for.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetCallbacks(AdCallbacks callbacks) = 0;
    virtual void Initialize(const AdConfiguration& configuration) = 0;
    virtual std::string Version() const = 0;

    virtual void CreatePlacement(std::string_view placement, AdSize size) = 0;
    /// Loads an ad now, and another after each one that is shown.
    virtual void StartAutoReload(std::string_view placement) = 0;
    virtual void ReloadPlacement(std::string_view placement) = 0;
    virtual bool HasAd(std::string_view placement) const = 0;
    virtual void ShowPlacement(std::string_view placement) = 0;

    virtual void SetBannerAlignment(std::string_view placement, BannerAlignment alignment) = 0;
    virtual void AddToView(std::string_view placement) = 0;
    virtual void RemoveFromView(std::string_view placement) = 0;

    virtual void ReloadConsent() = 0;
    virtual void ShowConsentDialogIfNeeded() = 0;
    /// Lets the player change an earlier answer.
    virtual void EditConsent() = 0;
};

}  // namespace platform
