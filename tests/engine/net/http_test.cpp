/*
 * Sends requests to a local server and checks what arrives on both sides: bodies, redirects, form
 * encoding, error texts and cancellation. Requests move forward while Await runs the application,
 * so a test must await a response before it looks at it.
 */
#include "engine/net/http.hpp"

#include "tests/support/http_server.hpp"
#include "tests/support/test_application.hpp"

namespace Engine::Http {
namespace {

using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    static Response Await(const Request& request) {
        Testing::RunUntilAnswered([&] { return request->isDone; });
        // The response is copied, so it outlives the request handle.
        return *request;
    }

    // Members are destroyed in reverse order, so the application and its requests go before the
    // server does.
    Testing::HttpServer server;
    Testing::TestApplication app;
};

TEST_F(HttpTest, GetsBytesThroughRedirectsAndPostsForms) {
    // The length is given because the zero byte would otherwise end the text.
    const std::string bytes("a\0\xFF", 3);
    server.Serve("/new", bytes);
    server.Redirect("/old", server.Url("/new"));
    const Response response = Await(Get(server.Url("/old")));
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, bytes);

    Await(Post(server.Url("/new"), {{"b", "1&2=ä"}, {"a", ""}}));
    // The earlier GET requests are recorded as well, so the post is the last one.
    const auto posted = server.TakeRequests().back();
    EXPECT_EQ(posted.method, "POST");
    // Reserved characters and the UTF-8 bytes of ä are escaped, and the fields keep their order.
    EXPECT_EQ(posted.body, "b=1%262%3D%C3%A4&a=");
}

TEST_F(HttpTest, FailuresSayWhy) {
    const std::string file = "file://" NESTWELL_SOURCE_DIR "/CMakeLists.txt";
    server.Redirect("/file", file);
    server.Redirect("/ftp", "ftp://" + server.Host() + "/");
    server.Redirect("/loop", server.Url("/loop"));
    server.Serve("/huge", std::string(17 << 20, 'x'));
    const std::pair<std::string, std::string> cases[] = {
        {server.Url("/missing"), "404"},
        {file, "Unsupported protocol"},
        {server.Url("/file"), "Unsupported protocol"},
        {server.Url("/ftp"), "Unsupported protocol"},
        {server.Url("/loop"), "redirects"},
        {server.Url("/huge"), "too large"},
        {Testing::HttpServer().Url("/gone"), "connect"},
        {"", "URL"},
    };
    for (const auto& [url, reason] : cases) EXPECT_THAT(Await(Get(url)).error, HasSubstr(reason)) << url;
}

TEST_F(HttpTest, ADroppedRequestIsCancelled) {
    // The handle is discarded at once, before a frame has run. Awaiting a second request gives the
    // first one time to show up if it was still sent.
    Get(server.Url("/dropped"));
    Await(Get(server.Url("/kept")));
    EXPECT_THAT(server.TakeTargets(), testing::ElementsAre("/kept"));
}

TEST(HttpAddress, OnlyTheLoopbackAddressGoesWithoutTls) {
    EXPECT_EQ(AddressOf("127.0.0.1:80", "/a"), "http://127.0.0.1:80/a");
    // Text before the @ is user information and the host is example.org, so comparing the
    // beginning alone would be wrong.
    EXPECT_EQ(AddressOf("127.0.0.1:80@example.org", "/a"), "https://127.0.0.1:80@example.org/a");
    EXPECT_EQ(AddressOf("example.org", "/a"), "https://example.org/a");
}

}  // namespace
}  // namespace Engine::Http
