#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/answers.hpp"

namespace platform {

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    std::string body;
    /// Of the body; no header is sent when it is empty.
    std::string contentType;
    /// In real time. Zero leaves the platform's longest, two minutes: no request waits for ever.
    std::chrono::milliseconds timeout{};
    /// A longer answer fails.
    std::size_t sizeLimit = std::size_t{64} << 20;

    static HttpRequest Get(std::string url, std::chrono::milliseconds timeout = {}) {
        return {.url = std::move(url), .timeout = timeout};
    }

    /// The servers expect a body, so an empty text is sent as one zero byte.
    static HttpRequest PostJson(std::string url, std::string text, std::chrono::milliseconds timeout) {
        if (text.empty()) text.push_back('\0');
        return {std::move(url), Method::Post, std::move(text), "application/json", timeout};
    }
};

struct HttpReply {
    /// The address that was asked for, wherever redirects led.
    std::string url;
    /// False after a network error, a time-out, too long an answer or a status of 400 or above.
    bool ok = false;
    /// Empty unless `ok`.
    std::string body;
    /// Why it failed, for the log.
    std::string error;
};

/// Fetches http and https addresses in the background.
class Http {
public:
    virtual ~Http() = default;

    /// Every request is answered once, in the order in which the transfers end.
    virtual void Send(HttpRequest request, Answer<const HttpReply&> answer) = 0;
    /// Moves the transfers along without waiting. The engine calls it once per frame.
    virtual void Poll() = 0;
    virtual bool IsBusy() const = 0;
};

}  // namespace platform
