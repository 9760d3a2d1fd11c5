/*
 * Checks the detectors for network changes, pings and the application's life cycle against a shell
 * and a pinger that the test controls. Echoes stay unanswered until the test runs a stored
 * completion, so it chooses their order and outcome. Ping starts a routine whose result arrives in
 * answers.
 */
#include "engine/host/shell.hpp"
#include "engine/net/pinger.hpp"
#include "framework/foundation/events/framework_events.hpp"
#include "framework/platform/detect_application_quit.hpp"
#include "framework/platform/detect_network_reachability.hpp"
#include "framework/platform/module.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Platform {
namespace {

using namespace EventSystems::Events;
using Engine::NetworkReachability;
using EventSystems::EventSystem;
using testing::ElementsAre;

class ReachabilityTest : public testing::Test {
protected:
    struct Network : Engine::Shell {
        NetworkReachability Reachability() const override { return kind; }
        NetworkReachability kind = NetworkReachability::ViaLocalAreaNetwork;
    };

    struct HeldEchoes : Engine::Pinger {
        void Send(Engine::EchoRequest, Completion onComplete) override { sent.push_back(onComplete); }
        std::vector<Completion> sent;
    };

    void Ping(std::optional<std::string> address) {
        General::Routine::Create(detector->ExecuteAfterPing(address, [this](bool isUp) { answers.push_back(isUp); }));
    }

    std::vector<int> answers;
    Testing::TestApplication app{{RegisterPlatform}};
    Network& network = static_cast<Network&>(app.Provide<Engine::Shell>(std::make_unique<Network>()));
    HeldEchoes& echoes = static_cast<HeldEchoes&>(app.Provide<Engine::Pinger>(std::make_unique<HeldEchoes>()));
    // Comes last, so that the detector is obtained after both replacements are in place.
    Engine::Handle<DetectNetworkReachability> detector = DetectNetworkReachability::Instance();
};

TEST_F(ReachabilityTest, EachChangeIsAnnouncedOnce) {
    std::vector<NetworkReachability> seen;
    EventSystem::Instance().AddListener<NetworkReachabilityEvent>(
        [&](const auto& event) { seen.push_back(event.Reachability); });
    app.RunFrames(3);
    network.kind = NetworkReachability::NotReachable;
    app.RunFrames(3);
    Engine::Destroy(detector);
    app.RunFrames();
    network.kind = NetworkReachability::ViaCarrierDataNetwork;
    app.RunFrames(3);
    // The first reading counts as a change, repeated frames add nothing, and the carrier network
    // goes unannounced because the detector was destroyed before the switch.
    EXPECT_THAT(seen, ElementsAre(NetworkReachability::ViaLocalAreaNetwork, NetworkReachability::NotReachable));
}

TEST_F(ReachabilityTest, NothingIsSentWithoutAHostOrOverMobileData) {
    Ping(std::nullopt);
    network.kind = NetworkReachability::ViaCarrierDataNetwork;
    Ping("host");
    // Both refusals have arrived without a frame being run, so the routine gets that far inside
    // Create.
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_TRUE(echoes.sent.empty());
}

TEST_F(ReachabilityTest, OnlyTheLatestEchoCounts) {
    Ping("first");
    Ping("second");
    // Without a host no echo is sent, but this caller joins the ping still pending and shares its
    // result.
    Ping(std::nullopt);
    ASSERT_EQ(echoes.sent.size(), 2u);
    // A newer ping has replaced this one, so its failure must leave the detector pending and
    // answer nobody.
    echoes.sent[0]("timed out");
    app.RunFrames(2);
    EXPECT_TRUE(detector->IsPending());
    // Releases all three callers with the same result.
    echoes.sent[1]("");
    app.RunFrames(2);
    EXPECT_THAT(answers, ElementsAre(true, true, true));

    Ping("third");
    echoes.sent[2]("timed out");
    EXPECT_TRUE(app.LoggedError("Ping failed: timed out"));
    EXPECT_FALSE(detector->InternetAvailable());
}

TEST(Lifecycle, OwnEventsComeBeforeTheHubAndTheEditorsPausesAreIgnored) {
    std::vector<std::string> seen;
    {
        // Lives in an inner block, because its destruction raises the quit events and seen has to
        // outlast them. They come even though the editor setting is on by then.
        Testing::TestApplication app({RegisterPlatform});
        DetectApplicationQuit::OnApplicationPauseEvent().Add(
            [&](bool paused) { seen.push_back(paused ? "pause" : "resume"); });
        DetectApplicationQuit::OnApplicationQuitEvent().Add([&] { seen.push_back("quit"); });
        EventSystem::Instance().AddListener<ApplicationPauseEvent>([&] { seen.push_back("hub pause"); });
        EventSystem::Instance().AddListener<ApplicationQuitEvent>([&] { seen.push_back("hub quit"); });
        app.SetPaused(true);
        // Switched between the two calls, so the pause is reported and the resume is not.
        app.settings.isEditor = true;
        app.SetPaused(false);
    }
    EXPECT_THAT(seen, ElementsAre("pause", "hub pause", "quit", "hub quit"));
}

}  // namespace
}  // namespace Kavo::Platform
