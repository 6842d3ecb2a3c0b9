/*
 * Runs HTTP requests side by side on one libcurl multi handle, without a thread of its own. Send
 * checks the address and queues a transfer; network work happens in Poll, which the caller has to
 * keep calling until IsBusy turns false. Each ended transfer posts its reply to the answer queue
 * and is then removed from the list. The queue is held by reference and must outlive the object.
 */
#include "desktop/services/curl_http.hpp"

#include <algorithm>
#include <list>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/formats/text.hpp"

namespace desktop {
namespace {

using platform::HttpReply;
using platform::HttpRequest;
using ReplyAnswer = platform::Answer<const HttpReply&>;

constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 10;
constexpr long STALLED_AFTER_SECONDS = 60;
/// For a request that sets no time limit of its own.
constexpr std::chrono::milliseconds LONGEST_BY_DEFAULT = std::chrono::minutes(2);
// The first status that counts as an error: 399 still succeeds, 400 does not.
constexpr long FIRST_ERROR_STATUS = 400;
// A poll may read only once, so the default of 16 KB would hold a download to 1 MB a second.
constexpr long RECEIVE_BUFFER_BYTES = 512L * 1024;

// A unique_ptr that frees a C handle with the given function. The deleter is a lambda without
// captures, so it needs no constructor argument, and unique_ptr does not call it for null.
template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, decltype([](Handle* handle) { release(handle); })>;

/// libcurl would guess a scheme for an address without one, and stop reading at a zero byte.
bool IsWebAddress(const std::string& url) {
    const std::string lower = engine::Lowercase(url);
    return (lower.starts_with("http://") || lower.starts_with("https://")) && url.find('\0') == std::string::npos;
}

/// One request on its way. libcurl keeps pointers into it, so it never moves.
class Transfer {
public:
    // Sets up the handle completely before adding it to the multi handle. The time limit is
    // settled first: a request without one gets two minutes, which a `longest` of 30 seconds cuts
    // to 30 seconds and a `longest` of five minutes leaves alone.
    Transfer(CURLM* multi, HttpRequest wanted, ReplyAnswer answer, std::chrono::milliseconds longest)
        : multi(multi), request(std::move(wanted)), answer(std::move(answer)) {
        if (request.timeout.count() == 0) request.timeout = LONGEST_BY_DEFAULT;
        if (longest.count() > 0 && (request.timeout.count() == 0 || request.timeout > longest)) {
            request.timeout = longest;
        }
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        Set(CURLOPT_CONNECTTIMEOUT, STALLED_AFTER_SECONDS);
        // Together with the next option this ends a transfer that averages less than one byte a
        // second for 60 seconds, even when its total time limit is longer.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, STALLED_AFTER_SECONDS);
        // Lets libcurl refuse early when the server announces a size that is too large. Receive
        // enforces the same limit on the bytes that really arrive.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.sizeLimit));
        Set(CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
        // Keeps libcurl from using signals for its time-outs, which would affect the whole
        // process.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Giving up on a transfer must not wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request.method == HttpRequest::Method::Post) {
            // The explicit size lets the body contain zero bytes; without it libcurl would measure
            // the body with strlen.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // libcurl does not copy these bytes, so request.body must stay unchanged until the
            // transfer is over. This option also turns the request into a POST.
            Set(CURLOPT_POSTFIELDS, request.body.data());
            headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
            Set(CURLOPT_HTTPHEADER, headers.get());
        }
        curl_multi_add_handle(multi, easy.get());
    }
    // Must run before the easy handle is freed, and while the multi handle still exists. Removing
    // a transfer that is still running aborts it, and its answer is then not posted.
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return easy.get(); }

    // Turns the outcome into a reply and moves the answer and body out, so it may run only once
    // per transfer. A transfer that libcurl completed with status 404 becomes the error "HTTP
    // status 404" and its body is dropped.
    void Finish(CURLcode result, platform::AnswerQueue& answers) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpReply reply{.url = request.url};
        if (result != CURLE_OK) {
            // Only `Receive` makes a write fail.
            reply.error = curl_easy_strerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
        } else if (status >= FIRST_ERROR_STATUS) {
            reply.error = fmt::format("HTTP status {}", status);
        } else {
            reply.ok = true;
            reply.body = std::move(body);
        }
        answers.Post(std::move(answer), std::move(reply));
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    // libcurl calls this for each piece of the body, with an element size that is always 1. It is
    // static because a C callback has no `this`; CURLOPT_WRITEDATA supplies the transfer instead.
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 100
        // and 90 bytes held, 10 more are accepted and 11 end the transfer.
        if (count > self.request.sizeLimit - self.body.size()) return CURL_WRITEFUNC_ERROR;
        self.body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    HttpRequest request;
    ReplyAnswer answer;
    std::string body;
    Owned<curl_slist, curl_slist_free_all> headers;
    // Declared last so that it is destroyed first, while the headers and the request body it
    // points to still exist.
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

class CurlHttp final : public platform::Http {
public:
    CurlHttp(platform::AnswerQueue& answers, std::chrono::milliseconds longestRequest)
        : answers(answers), longestRequest(longestRequest) {}

    void Send(HttpRequest request, ReplyAnswer answer) override {
        if (!IsWebAddress(request.url)) {
            answers.Post(std::move(answer), HttpReply{.url = request.url, .error = "Not an http or https address"});
            return;
        }
        if (!multi) {
            // A function-local static, so global initialisation runs once per process however many
            // objects are made, and before the first handle is created.
            [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
            multi.reset(curl_multi_init());
        }
        transfers.emplace_back(multi.get(), std::move(request), std::move(answer), longestRequest);
    }

    // Does whatever work is possible now and returns without waiting for the network.
    void Poll() override {
        if (transfers.empty()) return;
        int remaining = 0;
        curl_multi_perform(multi.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
            const auto ended = std::ranges::find(transfers, message->easy_handle, &Transfer::Handle);
            // Reads the result before the erase, because removing the handle from the multi handle
            // invalidates the message.
            ended->Finish(message->data.result, answers);
            transfers.erase(ended);
        }
    }

    bool IsBusy() const override { return !transfers.empty(); }

private:
    platform::AnswerQueue& answers;
    std::chrono::milliseconds longestRequest;
    // Must stay above `transfers`: members are destroyed in reverse, and each transfer still has
    // to detach itself from this handle.
    Owned<CURLM, curl_multi_cleanup> multi;
    // A list, since transfers can be neither copied nor moved and erasing one must leave the
    // others at their addresses.
    std::list<Transfer> transfers;
};

}  // namespace

std::unique_ptr<platform::Http> MakeCurlHttp(platform::AnswerQueue& answers, std::chrono::milliseconds longestRequest) {
    return std::make_unique<CurlHttp>(answers, longestRequest);
}

}  // namespace desktop
