#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "desktop/services/stand_in.hpp"
#include "desktop/services/system_sheet.hpp"
#include "platform/ad_mediation.hpp"
#include "platform/settings.hpp"

namespace desktop {

/// An ad network that shows plainly marked placeholders, and asks for consent on each run until it has an answer.
/// Failing, it has no ads and no consent dialog. Refusing, each ad ends at once, unrewarded, and consent is withheld.
class PlaceholderAds final : public platform::AdMediation, public StandIn {
public:
    PlaceholderAds(platform::AnswerQueue& answers, platform::Settings::Ads offer, std::filesystem::path file)
        : StandIn(answers), offer(offer), file(std::move(file)) {}

    void SetCallbacks(platform::AdCallbacks value) override { callbacks = std::move(value); }
    void Initialize(const platform::AdConfiguration& value) override;
    std::string Version() const override { return "placeholder 1.0"; }

    void CreatePlacement(std::string_view placement, platform::AdSize size) override;
    void StartAutoReload(std::string_view placement) override;
    void ReloadPlacement(std::string_view placement) override;
    bool HasAd(std::string_view placement) const override;
    void ShowPlacement(std::string_view placement) override;

    void SetBannerAlignment(std::string_view placement, platform::BannerAlignment alignment) override;
    void AddToView(std::string_view placement) override;
    void RemoveFromView(std::string_view placement) override;

    void ReloadConsent() override;
    void ShowConsentDialogIfNeeded() override;
    void EditConsent() override;

    /// Empty until it is initialized.
    const std::optional<platform::AdConfiguration>& Configuration() const { return configuration; }
    /// How many full-screen ads of that size it was asked to show in this run.
    int TimesShown(platform::AdSize size) const;

    /// The kinds of ad that it has.
    platform::Settings::Ads offer;
    /// The player's answer, once there is one.
    std::optional<platform::ConsentState> consent;

private:
    struct Placement {
        platform::AdSize size{};
        platform::BannerAlignment alignment = platform::BannerAlignment::TopCenter;
        bool loaded = false;
        bool reloads = false;
        bool inView = false;
        int timesShown = 0;
        engine::Ref<engine::SceneObject> banner;
    };

    /// Applies `change` to that placement, if there is one, and brings its banner up to date.
    void Change(std::string_view placement, const std::function<void(Placement&)>& change);
    bool Offers(platform::AdSize size) const;
    void EndAd(const std::string& placement, bool rewarded);
    void RecordConsent(platform::ConsentState state);

    std::filesystem::path file;
    platform::AdCallbacks callbacks;
    std::optional<platform::AdConfiguration> configuration;
    std::map<std::string, Placement, std::less<>> placements;
    engine::Ref<SystemSheet> fullscreenAd;
    engine::Ref<SystemSheet> consentDialog;
};

}  // namespace desktop
