/*
 * Sends real HTTP requests through the platform's client to a small test server and checks what
 * comes back. A test puts a page on the server with Serve, which returns its address, and then
 * sends a request. Answers come through a callback in a later frame and collect in one shared
 * list, so a test has to run frames before it looks there. Fetch does all of this for a single
 * request; tests about timing or lifetime call Send and run the frames themselves.
 */
#include "platform/http.hpp"

#include "engine/formats/files.hpp"
#include "support/engine_test.hpp"
#include "support/web_server.hpp"

namespace test {
namespace {

using namespace std::chrono_literals;
using platform::HttpReply;
using platform::HttpRequest;
using Delivery = WebServer::Delivery;

class HttpTest : public EngineTest {
protected:
    void Send(HttpRequest request) {
        platform.http->Send(std::move(request), [this](const HttpReply& reply) { replies.push_back(reply); });
    }

    // Empties the list first, so a count of one proves that this request was answered exactly
    // once. Without any answer, at(0) throws and ends the test instead of reading past the end.
    HttpReply Fetch(HttpRequest request) {
        replies.clear();
        Send(std::move(request));
        EXPECT_TRUE(replies.empty()) << "Answered in the frame of the request";
        RunUntilNetworkIsIdle();
        EXPECT_EQ(replies.size(), 1U);
        return replies.at(0);
    }

    // The target may be a path on the same server or a full address with another scheme; the
    // failure cases use both.
    std::string Redirect(const std::string& path, const std::string& to) {
        return server.Serve(path, {.status = 302, .headers = {{"Location", to}}});
    }

    WebServer server;
    std::vector<HttpReply> replies;
};

TEST_F(HttpTest, PostsJsonAndAnEmptyTextAsOneZeroByte) {
    const std::string url = server.Serve("/ad", {"answer"});
    EXPECT_EQ(Fetch(HttpRequest::PostJson(url + "?a=1&b=2", R"({"ą":1})", 60s)).body, "answer");
    // An empty text still goes out as a body of one zero byte, which the second recorded request
    // shows.
    EXPECT_TRUE(Fetch(HttpRequest::PostJson(url, "", 60s)).ok);
    EXPECT_THAT(server.Requests(),
                testing::ElementsAre(WebServer::Request{"POST", "/ad?a=1&b=2", "application/json", R"({"ą":1})"},
                                     WebServer::Request{"POST", "/ad", "application/json", std::string(1, '\0')}));
}

TEST_F(HttpTest, DownloadsBytesThroughARedirectUnderTheAddressAskedFor) {
    // Three megabytes of zero bytes and then "end": code that took the body for zero-terminated
    // text would return nothing, and a shortened download would lose the tail.
    const std::string bytes = std::string(3 << 20, '\0') + "end";
    const std::string url = Redirect("/old", server.Serve("/new", {bytes}));
    const HttpReply reply = Fetch(HttpRequest::Get(url));
    EXPECT_TRUE(reply.ok && reply.body == bytes) << reply.error;
    // The reply names the address asked for, not the one the redirect led to, so a caller can
    // match it to the request.
    EXPECT_EQ(reply.url, url);
}

TEST_F(HttpTest, BadAnswersFailWithoutABody) {
    const std::string secret = "file://" + (dataFolder.Path() / "secret").string();
    // The file really exists, so the redirect to it has to fail because of its protocol and not
    // because nothing is there.
    engine::ReplaceFile(dataFolder.Path() / "secret", "mine");
    // One byte more than the limit of 1000 set on each request below.
    const std::string large(1001, 'x');
    const std::pair<std::string, const char*> cases[] = {
        {server.Url("/missing"), "404"},
        {server.Serve("/broken", {"Oops", 500}), "500"},
        {server.Serve("/cut", {.body = "half of this", .delivery = Delivery::CutOff}), "partial"},
        {server.Serve("/large", {large}), "size"},
        {server.Serve("/endless", {.body = large, .delivery = Delivery::Chunked}), "size"},
        {Redirect("/loop", "/loop"), "redirects"},
        {Redirect("/to-file", secret), "protocol"},
        {Redirect("/to-ftp", "ftp://127.0.0.1:1/"), "protocol"},
    };
    for (const auto& [url, error] : cases) {
        const HttpReply reply = Fetch({.url = url, .sizeLimit = 1000});
        EXPECT_TRUE(!reply.ok && reply.body.empty()) << url;
        EXPECT_THAT(reply.error, testing::HasSubstr(error)) << url;
    }
}

TEST_F(HttpTest, OtherAddressesFailWithoutATransfer) {
    const std::string url = server.Serve("/", {"reached"});
    for (const std::string& address :
         std::vector<std::string>{"", "GetAd.php", "file:///etc/passwd", url.substr(7), url + '\0' + "more"}) {
        Send(HttpRequest::Get(address));
        // The refusal starts no transfer, yet each of the five requests is still owed a failed
        // reply, which the frames below deliver.
        EXPECT_FALSE(platform.http->IsBusy()) << address;
    }
    RunFrames();
    EXPECT_THAT(replies, testing::AllOf(testing::SizeIs(5), testing::Each(testing::Field(&HttpReply::ok, false))));
}

TEST_F(HttpTest, AStalledTransferTimesOutAndHoldsNothingUp) {
    const std::string stalled = server.Serve("/stall", {.delivery = Delivery::Stall});
    EXPECT_THAT(Fetch(HttpRequest::Get(stalled, 50ms)).error, testing::HasSubstr("Timeout"));

    replies.clear();
    // Sent without the short timeout, so it is still open when the quick answer overtakes it; the
    // final check relies on that.
    Send(HttpRequest::Get(stalled));
    Send(HttpRequest::Get(server.Serve("/quick", {"first"})));
    while (replies.empty()) RunFrames();
    EXPECT_EQ(replies.front().body, "first");
    EXPECT_TRUE(platform.http->IsBusy());
}

TEST_F(HttpTest, AnAnswerDiesWithItsOwner) {
    engine::SceneObject& owner = engine::CreateObject("Owner");
    platform.http->Send(HttpRequest::Get(server.Serve("/", {})),
                        engine::Callback<const HttpReply&>(&owner, [] { ADD_FAILURE() << "Outlived its owner"; }));
    // The owner is gone before any frame can deliver the answer. The request itself still reaches
    // the server; only the callback is dropped.
    owner.Destroy();
    engine::Scene::Current().DestroyDoomed();
    RunUntilNetworkIsIdle();
    EXPECT_EQ(server.Requests().size(), 1U);
}

}  // namespace
}  // namespace test
