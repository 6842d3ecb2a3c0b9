/*
 * Stands in for an ad network with sheets and banners of its own, and keeps the player's consent
 * in a JSON file. Placements sit in a map by name; loading, alignment and view calls go through
 * `Change`, which then creates or destroys the banner to match. A full-screen ad runs from
 * `ShowPlacement` through a `SystemSheet` to `EndAd`; consent runs from `EditConsent` through a
 * sheet to `RecordConsent`. Callbacks go out through `Reply`, so the game hears them on a later
 * frame and not inside its own call.
 */
#include "desktop/services/placeholder_ads.hpp"

#include "engine/formats/files.hpp"
#include "engine/formats/json.hpp"
#include "engine/scene/template.hpp"

namespace desktop {

using namespace platform;
using engine::Json;

namespace {

constexpr std::string_view CONSENT_DIALOG = "Prefabs/Desktop/ConsentDialog";
constexpr std::string_view INTERSTITIAL_AD = "Prefabs/Desktop/InterstitialAd";
constexpr std::string_view REWARDED_AD = "Prefabs/Desktop/RewardedAd";
constexpr std::string_view TOP_BANNER = "Prefabs/Desktop/TopBannerAd";
constexpr std::string_view BOTTOM_BANNER = "Prefabs/Desktop/BannerAd";

// A missing file and one that does not parse both mean that there is no answer yet. A record that
// parses but holds no "consent" value counts as Withheld.
std::optional<ConsentState> ReadConsent(const std::filesystem::path& file) {
    if (!engine::PathExists(file)) return std::nullopt;
    const std::optional<Json> record = Json::Parse(engine::ReadWholeFile(file).value_or(""));
    if (!record) return std::nullopt;
    return (*record)["consent"].Or(false) ? ConsentState::Obtained : ConsentState::Withheld;
}

}  // namespace

void PlaceholderAds::Initialize(const AdConfiguration& value) {
    configuration = value;
    // An answer already in memory wins over the file.
    if (!consent) consent = ReadConsent(file);
    if (value.consentRequired) ReloadConsent();
}

void PlaceholderAds::Change(std::string_view name, const std::function<void(Placement&)>& change) {
    const auto found = placements.find(name);
    if (found == placements.end()) return;
    Placement& placement = found->second;
    change(placement);

    // Worked out afresh after each change: an automatic banner that is loaded with
    // `StartAutoReload` and then passed to `AddToView` gets its object in that second call, and
    // `RemoveFromView` destroys it. `HasAd` also reads `conduct` and `offer`, so a new value there
    // takes effect at the placement's next change.
    const bool showsBanner = placement.size == AdSize::AutomaticBanner && placement.inView && HasAd(name);
    if (showsBanner && !placement.banner) {
        placement.banner =
            engine::Instantiate(placement.alignment == BannerAlignment::TopCenter ? TOP_BANNER : BOTTOM_BANNER);
        // The placement stays in view across scene loads, so its banner has to outlive them too.
        placement.banner->KeepAcrossScenes();
    } else if (!showsBanner && placement.banner) {
        std::exchange(placement.banner, nullptr)->Destroy();
    }
}

// `emplace` leaves an existing entry alone, so creating a placement twice keeps its state and its
// count.
void PlaceholderAds::CreatePlacement(std::string_view placement, AdSize size) {
    placements.emplace(placement, Placement{.size = size});
}

// There is nothing to fetch, so the ad is ready at once; `reloads` keeps it ready after each
// showing.
void PlaceholderAds::StartAutoReload(std::string_view placement) {
    Change(placement, [](Placement& entry) { entry.loaded = entry.reloads = true; });
}

void PlaceholderAds::ReloadPlacement(std::string_view placement) {
    Change(placement, [](Placement& entry) { entry.loaded = true; });
}

void PlaceholderAds::SetBannerAlignment(std::string_view placement, BannerAlignment alignment) {
    Change(placement, [alignment](Placement& entry) { entry.alignment = alignment; });
}

void PlaceholderAds::AddToView(std::string_view placement) {
    Change(placement, [](Placement& entry) { entry.inView = true; });
}

void PlaceholderAds::RemoveFromView(std::string_view placement) {
    Change(placement, [](Placement& entry) { entry.inView = false; });
}

// An open full-screen sheet withholds both full-screen kinds, so that no second ad opens on top of
// it. Nothing here clears `fullscreenAd`: the test counts on the reference reading as empty once
// the sheet is destroyed.
bool PlaceholderAds::Offers(AdSize size) const {
    if (size == AdSize::AutomaticBanner) return offer.banner;
    return !fullscreenAd && (size == AdSize::Rewarded ? offer.rewarded : offer.interstitial);
}

// Of the conducts, Fail alone hides the ads. Refuse and Stall still report them, and differ from
// Work when the ad is shown.
bool PlaceholderAds::HasAd(std::string_view placement) const {
    const auto found = placements.find(placement);
    return conduct != Conduct::Fail && found != placements.end() && found->second.loaded && Offers(found->second.size);
}

int PlaceholderAds::TimesShown(AdSize size) const {
    int times = 0;
    for (const auto& [name, placement] : placements) times += placement.size == size ? placement.timesShown : 0;
    return times;
}

void PlaceholderAds::ShowPlacement(std::string_view placement) {
    // The sheet's callback runs long after this call, when the caller's view may no longer be
    // valid, so it captures a copy.
    const std::string name(placement);
    if (!HasAd(name)) {
        // The game is told to resume even though nothing was shown, as it may have stopped to wait
        // for the ad.
        Reply(callbacks.resumedAfterAd, name);
        return;
    }
    Placement& entry = placements.at(name);
    ++entry.timesShown;
    // Without auto-reload the ad is used up here, and `HasAd` stays false until `ReloadPlacement`.
    entry.loaded = entry.reloads;
    if (conduct == Conduct::Work) {
        fullscreenAd = SystemSheet::Show(entry.size == AdSize::Rewarded ? REWARDED_AD : INTERSTITIAL_AD,
                                         [this, name](std::string_view choice) { EndAd(name, choice == "Reward"); });
    } else {
        // Refuse ends the ad at once. Stall comes here as well, but `Reply` then posts nothing.
        EndAd(name, false);
    }
}

// The reward is posted before the return from the ad.
void PlaceholderAds::EndAd(const std::string& placement, bool rewarded) {
    if (rewarded) Reply(callbacks.userEarnedIncentive, placement);
    Reply(callbacks.resumedAfterAd, placement);
}

// Reports where consent stands and opens no dialog; that is left to `ShowConsentDialogIfNeeded`
// and `EditConsent`.
void PlaceholderAds::ReloadConsent() {
    if (conduct == Conduct::Fail) {
        Reply(callbacks.consentFailedToLoad, std::string("The consent dialog could not be loaded"));
    } else if (consent) {
        Reply(callbacks.consentFinished, *consent);
    } else {
        Reply(callbacks.consentNeedsUserInterface);
    }
}

void PlaceholderAds::ShowConsentDialogIfNeeded() {
    if (!consent) EditConsent();
}

// Asks even when there is an answer already, so that the player can change it.
void PlaceholderAds::EditConsent() {
    if (conduct == Conduct::Fail) {
        Reply(callbacks.consentFailedToShow, std::string("The consent dialog could not be shown"));
    } else if (conduct == Conduct::Refuse) {
        RecordConsent(ConsentState::Withheld);
    } else if (conduct == Conduct::Work && !consentDialog) {
        consentDialog = SystemSheet::Show(CONSENT_DIALOG, [this](std::string_view choice) {
            // An empty choice means that the sheet was dismissed: the earlier answer, or the lack
            // of one, stands.
            if (!choice.empty()) RecordConsent(choice == "Accept" ? ConsentState::Obtained : ConsentState::Withheld);
        });
    }
}

void PlaceholderAds::RecordConsent(ConsentState state) {
    consent = state;
    // A refusal is written as false and not left out, so that the next run can tell it from a
    // question never answered.
    engine::ReplaceFile(file, Json(Json::Object{{"consent", state == ConsentState::Obtained}}).Text());
    Reply(callbacks.consentFinished, state);
}

}  // namespace desktop
