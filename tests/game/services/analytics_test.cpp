/*
 * Sends analytics hits to a local HTTP server and checks the text of each request, down to the
 * order of its fields. Configure writes the settings that name the host and the properties, so it
 * comes before the first hit. Framework and Game name two copies of the tracker that keep separate
 * state, such as the property and the current screen. Hits and Hit run the application until the
 * requests have arrived, and by taking them they clear the server for the next check.
 */
#include "engine/host/device.hpp"
#include "framework/foundation/module.hpp"
#include "framework/platform/module.hpp"
#include "game/services/google_analytics.hpp"
#include "tests/support/http_server.hpp"
#include "tests/support/test_application.hpp"

namespace Nestwell {
namespace {

using Framework = Kavo::Platform::Tracking::GoogleAnalytics;
using Game = Platform::GoogleAnalytics;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class AnalyticsTest : public testing::Test {
protected:
    // The googleAnalyticsId is empty unless a test gives one, and the account GAME is always set.
    void Configure(const std::string& host, std::string_view googleAnalyticsId = "") {
        app.AddFile("resources/RuntimePlayerSettings.yaml", fmt::format(R"(
            type: RuntimePlayerSettings
            productName: Pets
            bundleVersion: "1.2"
            bundleIdentifier: example.pets
            data: [[analyticsHost, "{}"], [googleAnalyticsId, "{}"], [analyticsAccountId, GAME], [affiliation, Shop]])",
                                                                        host, googleAnalyticsId));
    }

    std::vector<std::string> Hits(std::size_t count) {
        std::vector<std::string> hits;
        // Each poll empties the server, so the bodies are gathered across polls until there are
        // enough. More than the count asked for may come back if they arrive together.
        Testing::RunUntilAnswered([&] {
            for (const auto& request : server.TakeRequests()) {
                EXPECT_EQ(request.method + " " + request.target, "POST /collect");
                hits.push_back(request.body);
            }
            return hits.size() >= count;
        });
        return hits;
    }

    std::string Hit() { return Hits(1).front(); }

    Testing::HttpServer server;
    Testing::TestApplication app{{Kavo::RegisterFoundation, Kavo::RegisterPlatform}, {.systemLanguage = "German"}};
};

TEST_F(AnalyticsTest, EachHitHasItsFieldsInOrder) {
    Configure(server.Host());
    Framework::SessionStart("OWN");
    EXPECT_TRUE(Framework::IsSessionStarted());
    // Matched in three pieces, because the values of sr and cd1 are left open.
    EXPECT_THAT(Hit(), AllOf(StartsWith("v=1&tid=OWN&cid=" + Engine::Device::UniqueIdentifier() +
                                        "&an=Pets&av=1.2&aid=example.pets&vp=1280x720&sr="),
                             HasSubstr("&ul=German&cd1="), EndsWith("&cd2=Shop&t=event&ec=session&ea=start&sc=start")));

    // The order of the cases matters: once the screen "Map" is logged, later events carry it as
    // cd=Map.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { Framework::LogEvent("Care", "Feed", "", 3); }, "&cd2=Shop&t=event&ec=Care&ea=Feed"},
        {[] { Framework::LogScreenView("Map"); }, "&cd=Map&t=screenview"},
        {[] { Framework::LogEvent("Care", "Feed", "Dog", 3); }, "&cd=Map&t=event&ec=Care&ea=Feed&el=Dog&ev=3"},
        {[] { Framework::LogException("Oops", true); }, "&t=exception&exd=Oops&exf=1"},
        {[] { Framework::LogTiming("Load", "Main", 40, ""); }, "&t=timing&utc=Load&utv=Main&utt=40"},
        {[] { Framework::LogTiming("Load", "Main", 40, "Cold"); }, "&utt=40&utl=Cold"},
        {Framework::SessionEnd, "&sc=end"},
    };
    for (const auto& [log, ending] : cases) {
        log();
        // Each hit is awaited before the next is logged, so that every ending is compared with its
        // own request.
        EXPECT_THAT(Hit(), AllOf(HasSubstr("&tid=OWN&"), EndsWith(ending)));
    }
    EXPECT_FALSE(Framework::IsSessionStarted());
}

TEST_F(AnalyticsTest, TheGamesCopyHasItsOwnPropertyScreenAndAffiliation) {
    Configure(server.Host());
    Framework::LogScreenView("Map");
    // Takes the framework's hit off the server, so that the next two belong to the game's copy.
    Hit();
    Game::LogItemHit("Coins", "c1", 0.99f, "T7", "EUR");
    // One purchase makes two hits, a transaction and an item, which may arrive in either order.
    // Neither has cd=Map, as that screen was set on the other copy, and the transaction names its
    // own affiliation instead of Shop.
    EXPECT_THAT(Hits(2), testing::UnorderedElementsAre(
                             EndsWith("&cd2=Shop&t=transaction&ti=T7&ta=Google%20Play&tr=0.99&cu=EUR&pa=purchase"
                                      "&pr1id=c1&pr1qt=1&pr1pr=0.99"),
                             EndsWith("&cd2=Shop&t=item&ti=T7&in=Coins&ic=c1&ip=0.99&iq=1&cu=EUR")));
    Game::SessionStart();
    EXPECT_THAT(Hit(), HasSubstr("&tid=GAME&"));
}

TEST_F(AnalyticsTest, TheBuildsPropertyGoesFirstAndAFailureIsOnlyLogged) {
    Configure(server.Host(), "BUILD");
    Framework::SessionStart("OWN");
    // The property from the settings wins over the "OWN" passed to the call.
    EXPECT_THAT(Hit(), HasSubstr("&tid=BUILD&"));
    // The server answers with 404. The failure is logged as information, and the hit is not sent a
    // second time.
    Testing::RunUntilAnswered([&] { return app.Logged(Engine::LogLevel::Info, "failed: HTTP status 404"); });
    EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(AnalyticsTest, WithoutAHostNothingIsTried) {
    Configure("");
    Game::SessionStart();
    // Gives a request the frames it would need to start and be logged.
    app.RunFrames(10);
    EXPECT_FALSE(app.Logged(Engine::LogLevel::Info, "request"));
}

}  // namespace
}  // namespace Nestwell
