/*
 * Answers the game's questions about its device from a copied profile and a few settable fields,
 * and remembers what the game asks for. Display setups and the wish to quit are merely stored
 * here, so the code that owns the window and main loop has to read them back.
 */
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "desktop/options.hpp"

namespace desktop {

/// This computer, in the guise of the profile's phone.
class DesktopDevice final : public platform::Device {
public:
    using Browser = std::function<void(const std::string& url)>;

    /// Without a browser, addresses are only noted.
    explicit DesktopDevice(const DeviceProfile& profile, Browser browser = {})
        : profile(profile), browser(std::move(browser)) {}

    platform::OperatingSystem System() const override { return profile.system; }
    platform::SystemLanguage Language() const override { return profile.language; }
    std::string ApplicationIdentifier() const override { return "com.quarlow.vorlak"; }
    int SdkLevel() const override { return sdkLevel; }
    // The set's transparent comparison allows this look-up without building a string.
    int CheckSelfPermission(std::string_view permission) const override {
        return grantedPermissions.contains(permission) ? PERMISSION_GRANTED : PERMISSION_DENIED;
    }

    const platform::DisplaySetup& CurrentDisplaySetup() const override { return displaySetup; }
    void SetUpDisplay(const platform::DisplaySetup& setup) override { displaySetup = setup; }

    void OpenUrl(std::string_view url) override;
    void Quit() override { quitting = true; }
    // Stays true once Quit was called, as nothing here resets it.
    bool IsQuitting() const override { return quitting; }

    // Accepted addresses in the order they were opened, repeats included; refused and empty ones
    // are absent.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

    // Public, like the permissions below, so that the owner can change what the device reports at
    // any time.
    int sdkLevel = 33;
    std::set<std::string, std::less<>> grantedPermissions;

private:
    DeviceProfile profile;
    Browser browser;
    platform::DisplaySetup displaySetup;
    std::vector<std::string> openedUrls;
    bool quitting = false;
};

}  // namespace desktop
