/*
 * Runs an HTTP server on a thread of its own and answers GET and POST from a table of pages that a
 * test fills. The handlers run on the library's threads and share the page table, the request log
 * and the stop flag with the test's thread, under one mutex. On destruction the flag is raised
 * first, then waiting handlers are woken, and only then is the server stopped and its thread
 * joined.
 */
#include "support/web_server.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace test {

struct WebServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response);

    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Page> pages;
    std::vector<Request> requests;
};

void WebServer::State::Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
    // A copy, because the providers below run after this method has given up the lock, when Serve
    // may have replaced the entry.
    const Page page = pages.contains(request.path) ? pages.at(request.path) : Page{.status = 404};

    const char* type = "application/octet-stream";
    response.status = page.status;
    for (const auto& [name, value] : page.headers) response.set_header(name, value);
    switch (page.delivery) {
        case Delivery::Whole: response.set_content(page.body, type); break;
        case Delivery::Chunked:
            response.set_chunked_content_provider(type, [page](std::size_t, httplib::DataSink& sink) {
                sink.write(page.body.data(), page.body.size());
                sink.done();
                return true;
            });
            break;
        case Delivery::CutOff:
            // Promises the full length but sends half: of 11 bytes the client gets 5 before the
            // connection drops.
            response.set_content_provider(page.body.size(), type,
                                          [page](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write(page.body.data(), page.body.size() / 2);
                                              return false;
                                          });
            break;
        // The wait gives the mutex up, so other requests and the destructor can go on meanwhile.
        case Delivery::Stall: stopped.wait(lock, [this] { return stopping; }); break;
        case Delivery::Trickle:
            response.set_chunked_content_provider(type, [this, page](std::size_t offset, httplib::DataSink& sink) {
                std::unique_lock waiting(mutex);
                if (stopped.wait_for(waiting, std::chrono::seconds(1), [this] { return stopping; })) return false;
                // The offset counts the bytes sent so far, so a body of "abc" goes out as a, b, c,
                // a and so on.
                sink.write(&page.body[offset % page.body.size()], 1);
                return true;
            });
            break;
    }
}

WebServer::WebServer() : state(std::make_unique<State>()) {
    httplib::Server& server = state->server;
    const auto answer = std::bind_front(&State::Answer, state.get());
    // Connections that linger would hold up the end of a test.
    server.set_keep_alive_max_count(1).Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    // Bound before the thread starts, so that Url knows the port, which the system picks, once the
    // constructor ends.
    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("Cannot listen on loopback");
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not running yet would miss the order to stop.
    while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    {
        // Under the mutex, or a handler that has just found the flag down but does not sleep yet
        // would miss the wake-up.
        const std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    state->stopped.notify_all();
    state->server.stop();
    state->listener.join();
}

std::string WebServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

std::string WebServer::Serve(const std::string& path, Page page) {
    const std::lock_guard lock(state->mutex);
    state->pages[path] = std::move(page);
    return Url(path);
}

std::vector<WebServer::Request> WebServer::Requests(const std::string& prefix) const {
    const std::lock_guard lock(state->mutex);
    std::vector<Request> matching = state->requests;
    // The target holds the query, so "/a" keeps "/a?x=1" and also "/ab".
    std::erase_if(matching, [&prefix](const Request& request) { return !request.target.starts_with(prefix); });
    return matching;
}

}  // namespace test
