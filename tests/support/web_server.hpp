#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A real HTTP server on loopback. Paths that it has no page for answer 404.
class WebServer {
public:
    enum class Delivery {
        Whole,
        /// In pieces, without saying how long it is.
        Chunked,
        /// Drops the connection half-way through the body.
        CutOff,
        /// Keeps the connection open and says nothing.
        Stall,
        /// One byte of the body a second, for ever.
        Trickle,
    };

    struct Page {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        Delivery delivery = Delivery::Whole;
    };

    struct Request {
        std::string method;
        /// The path with its query, as it was sent.
        std::string target;
        std::string contentType;
        std::string body;

        bool operator==(const Request&) const = default;
    };

    WebServer();
    ~WebServer();

    std::string Url(const std::string& path = "/") const;
    /// Answers GET and POST for `path`, whatever the query, from now on. Gives the address.
    std::string Serve(const std::string& path, Page page);
    /// Those whose target begins with `prefix`, in the order of their arrival.
    std::vector<Request> Requests(const std::string& prefix = "/") const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace test
