#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class OperatingSystem { Android, IPhone, Desktop };

/// `Unknown` is any language that is not listed.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

/// How the app wants the screen to be run.
struct DisplaySetup {
    int targetFrameRate = 60;
    bool verticalSync = false;
    bool multiTouch = false;
    bool screenMaySleep = false;
};

/// The machine and its operating system.
class Device {
public:
    /// What `CheckSelfPermission` answers.
    static constexpr int PERMISSION_GRANTED = 0;
    static constexpr int PERMISSION_DENIED = -1;

    virtual ~Device() = default;

    virtual OperatingSystem System() const = 0;
    virtual SystemLanguage Language() const = 0;
    /// The app's package identifier.
    virtual std::string ApplicationIdentifier() const = 0;
    virtual int SdkLevel() const = 0;
    virtual int CheckSelfPermission(std::string_view permission) const = 0;

    virtual const DisplaySetup& CurrentDisplaySetup() const = 0;
    virtual void SetUpDisplay(const DisplaySetup& setup) = 0;

    /// Hands an http, https or market address to the browser or the store. Anything else is refused and logged.
    virtual void OpenUrl(std::string_view url) = 0;
    /// Ends the app after this frame, as closing it does.
    virtual void Quit() = 0;
    virtual bool IsQuitting() const = 0;
};

}  // namespace platform
