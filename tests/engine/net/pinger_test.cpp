/*
 * Sends echo requests through the pinger service and checks the error text that its callback
 * receives while frames run.
 */
#include "engine/net/pinger.hpp"

#include <optional>
#include <thread>

#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

std::string Ping(const EchoRequest& request) {
    Testing::TestApplication app;
    std::optional<std::string> result;
    Service<Pinger>().Send(request, [&result](const std::string& error) { result = error; });
    // The callback must not run inside Send; the answer comes with a later frame.
    EXPECT_FALSE(result);
    for (; !result; app.RunFrames()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return *result;
}

TEST(Pinger, TheLoopbackAddressAnswersUnlessTheSocketIsRefused) {
    // Systems may deny such sockets to ordinary users, so those two messages count as well.
    EXPECT_THAT(Ping({.address = "127.0.0.1", .payload = "odd"}),
                testing::AnyOf("", "Operation not permitted", "Permission denied"));
}

// The time to live is a single byte in the IP header, so 300 cannot be sent.
TEST(Pinger, AnEchoThatCannotBeSentFails) { EXPECT_NE(Ping({.address = "127.0.0.1", .timeToLive = 300}), ""); }

}  // namespace
}  // namespace Engine
