#pragma once

#include <memory>
#include <string>

#include "platform/answers.hpp"

namespace platform {

struct WebViewSetup {
    /// Hears what the page's scripts pass to `bridge.call`.
    Answer<const std::string&> onMessage;
    Answer<const std::string&> onError;
    /// These two are told the address.
    Answer<const std::string&> onStarted;
    Answer<const std::string&> onLoaded;
    bool transparent = false;
    /// The browser's own when empty.
    std::string userAgent;
    /// On Apple's devices: the current web engine rather than the old one.
    bool currentWebEngine = true;
};

/// Pixels between a web view and the edges of the screen.
struct WebViewMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// A browser laid over the game. It goes with this object.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void SetMargins(WebViewMargins margins) = 0;
    virtual void SetVisibility(bool visible) = 0;
    /// Takes an http, https or file address.
    virtual void LoadUrl(const std::string& url) = 0;
    virtual void EvaluateScript(const std::string& script) = 0;
};

/// Makes web views, which must not outlive it.
class WebViews {
public:
    virtual ~WebViews() = default;

    virtual std::unique_ptr<WebView> Create(WebViewSetup setup) = 0;
};

}  // namespace platform
