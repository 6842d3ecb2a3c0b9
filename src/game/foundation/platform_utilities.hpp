#pragma once

#include <string_view>

namespace game {

/// Questions that each operating system answers in its own way.
class IPlatformUtilities {
public:
    virtual ~IPlatformUtilities() = default;

    virtual bool IsLocationPermissionGranted() const = 0;
};

/// Asks Android.
class AndroidUtilities final : public IPlatformUtilities {
public:
    /// Older systems grant every permission at installation.
    static constexpr int RUNTIME_PERMISSIONS_MIN_SDK_LEVEL = 23;

    struct AndroidPermissions {
        static constexpr std::string_view LOCATION = "android.permission.ACCESS_FINE_LOCATION";
    };

    bool IsLocationPermissionGranted() const override { return PermissionGranted(AndroidPermissions::LOCATION); }

private:
    static bool PermissionGranted(std::string_view permission);
};

/// For a system that grants nothing.
class NullPlatformUtilities final : public IPlatformUtilities {
public:
    bool IsLocationPermissionGranted() const override { return false; }
};

/// Passes each question on to the installed utilities.
class PlatformUtilities {
public:
    static bool IsLocationPermissionGranted() { return _platformUtilities.IsLocationPermissionGranted(); }

private:
    static inline const AndroidUtilities _platformUtilities;
};

}  // namespace game
