/*
 * Sets up plug-ins by hand and checks what the platform layer sends them. Note offers an operation
 * that writes its name and arguments to calls, OfferEvent offers one that subscribes a handler to
 * an event the test can raise, and the tests compare calls with the expected sequence. Operations
 * are picked by name and parameter types together, so the types given to Note are part of what is
 * checked. Absent plug-ins and operations are covered too: they end in a default answer, a logged
 * error or silence.
 */
#include <fmt/ranges.h>

#include "engine/host/plugin.hpp"
#include "framework/platform/module.hpp"
#include "framework/platform/native/ios_platform_utils.hpp"
#include "framework/platform/platform_utils.hpp"
#include "framework/platform/plugin_names.hpp"
#include "framework/platform/social/social_networking_manager.hpp"
#include "framework/platform/tracking/flurry_tracking.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Platform {
namespace {

namespace Networks = Social::SocialNetworkingManager;
using Engine::Plugin;
using std::string;
using testing::ElementsAre;
using Tracking::FlurryTracking;

class BridgesTest : public testing::Test {
protected:
    // Gives the plug-in an operation that notes its calls.
    template <class... Parameters>
    void Note(Plugin plugin, const string& name) {
        plugin.Offer(name, [this, name](Parameters... arguments) {
            // The fold ends in an empty string because the parameter pack may be empty, and a fold
            // over + without a starting value would not compile then. An init called with true
            // gives "init true"; lists are written by fmt's range support, as in ["yes", "no"].
            calls.push_back(name + (fmt::format(" {}", arguments) + ... + ""));
        });
    }

    template <class... Arguments>
    static void OfferEvent(Plugin plugin, const string& name, Engine::Multicast<Arguments...>& event) {
        // Calling the operation is the subscription: the layer passes its handler, and raising the
        // event later runs it. The event is held by reference, so it must exist for as long as the
        // operation may be called.
        plugin.Offer(name, [&event](Engine::Callback<void(Arguments...)> handler) { event.Add(handler); });
    }

    std::vector<string> calls;
    Testing::TestApplication app{{RegisterPlatform}};
};

TEST_F(BridgesTest, WithoutPlugInsNothingHappensAndEveryQuestionIsAnsweredNo) {
    PlatformUtils::ShowAlert("title", "message", "ok");
    PlatformUtils::HideProgressDialog();
    EXPECT_EQ(PlatformUtils::ScheduleNotification(5, "title", "body", "bell"), -1);

    Networks::Initialize();
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Facebook manager not present", "Facebook plugin not present"));
    Networks::OnFacebookSessionClosed().Add([] { ADD_FAILURE(); });
    Networks::LogoutFromFacebook();
    Networks::PostTwitterUpdate("hello");
    std::optional<bool> loggedIn;
    Networks::LoginToTwitter([&](bool success) { loggedIn = success; });
    EXPECT_EQ(loggedIn, false);
    EXPECT_FALSE(Networks::IsFacebookLoggedIn() || Networks::IsTwitterLoggedIn());
}

TEST_F(BridgesTest, UtilitiesReachTheMatchingOverloadAndNativeDialogsComeFirst) {
    Plugin utilities = Plugin::Register(PluginNames::QualifiedAndroidUtilities);
    Note<string, string, string>(utilities, "showAlert");
    Note<string, string, string, string>(utilities, "showAlert");
    Note<int, int, int, string, string, bool>(utilities, "askForReview");
    // The shorter call below ends up at these six parameters; the one with eight arguments matches
    // nothing and gets -1.
    utilities.Offer("scheduleNotification", [](std::int64_t seconds, string, string, string, string, int) {
        return static_cast<int>(seconds);
    });
    // An exception thrown by the operation itself has to reach the caller, unlike a missing
    // operation, which is passed over.
    utilities.Offer("resetAskForReview", [] { throw std::domain_error("broken"); });

    PlatformUtils::ShowAlert("t", "m", "yes");
    PlatformUtils::ShowAlert("t", "m", "yes", "no");
    PlatformUtils::AskForReview(1, 2, 3, "t", "m");
    EXPECT_EQ(PlatformUtils::ScheduleNotification(5, "title", "body", "bell"), 5);
    EXPECT_EQ(PlatformUtils::ScheduleNotification(5, "", "", "", "", "", "", ""), -1);
    EXPECT_THROW(PlatformUtils::ResetAskForReview(), std::domain_error);

    const Plugin dialogs = Plugin::Unnamed();
    Note<string, string, std::vector<string>, bool, std::nullptr_t>(dialogs, "ShowMessageBox");
    // From here on alerts go to the dialog plug-in, so the utilities had to be tried earlier. No
    // third showAlert entry follows.
    Plugin::Register(PluginNames::NativeDialogs).Offer("Instance", [dialogs] { return dialogs; });
    PlatformUtils::ShowAlert("t", "m", "yes", "no");

    app.AddFile("resources/RuntimePlayerSettings.yaml", "{type: RuntimePlayerSettings, data: [[iTunesAppId, 42]]}");
    Note<int, float, string, string, string>(Plugin::Register(PluginNames::iOSUtilities), "askForReview");
    // The 2 has no place in the iOS operation, and the store id is added as text from the
    // settings, so 1 2 3 t m becomes 1 3 t m 42.
    iOSPlatformUtils::AskForReview(1, 2, 3, "t", "m");

    EXPECT_THAT(calls, ElementsAre("showAlert t m yes", "showAlert t m yes no", "askForReview 1 2 3 t m false",
                                   R"(ShowMessageBox t m ["yes", "no"] true 0x0)", "askForReview 1 3 t m 42"));
}

TEST_F(BridgesTest, TrackingTellsThePlugInDuringASessionAndItsListenersAlways) {
    Plugin analytics = Plugin::Register(PluginNames::Analytics);
    Note<string, bool>(analytics, "startSession");
    Note<string>(analytics, "logEvent");
    // A second logEvent, told apart by its parameter types. It joins name and value without a
    // space, so "FedDog" proves that the overload with the map was called.
    analytics.Offer("logEvent", [this](string name, const FlurryTracking::Parameters& map) {
        calls.push_back(name + map.At("pet"));
    });
    app.settings.isDebug = true;
    app.Spawn("FlurryTracking: {googleKey: key}");
    const auto tracking = FlurryTracking::Instance();
    tracking->OnTrackingEvent.Add([this](const string& name, auto*) { calls.push_back("heard " + name); });

    tracking->StartSession();
    tracking->LogEvent("Fed", {{"pet", "Dog"}});
    tracking->EndSession();
    // After EndSession the plug-in gets nothing more, while the listener still hears this. The
    // reverse holds for "Game started", which StartSession sends to the plug-in without a "heard"
    // entry.
    tracking->LogEvent("Late");
    EXPECT_THAT(calls,
                ElementsAre("startSession key false", "logEvent Game started", "FedDog", "heard Fed", "heard Late"));
    EXPECT_THAT(app.TakeWarnings(), ElementsAre("Flurry Tracking: Fed: pet (Dog) "));
}

TEST_F(BridgesTest, TrackingMissesItsPlugInOnlyOnADevice) {
    app.settings.isEditor = true;
    app.Spawn("FlurryTracking: {}");
    EXPECT_THAT(app.TakeErrors(), ElementsAre());
    // The tracker was spawned in editor mode, yet the change takes effect on it: the two calls now
    // log two errors.
    app.settings.isEditor = false;
    FlurryTracking::Instance()->StartSession();
    FlurryTracking::Instance()->LogEvent("Fed");
    EXPECT_EQ(app.TakeErrors().size(), 2u);
}

TEST_F(BridgesTest, FacebookSignsInOnceAndAnnouncesItsSession) {
    Engine::Multicast<> opened;
    bool isValid = false;
    Plugin facebook = Plugin::Register(PluginNames::FacebookPlatform);
    // The answer follows isValid, which the two session listeners below switch, so the layer finds
    // a valid session as soon as it has announced one.
    facebook.Offer("isSessionValid", [&] { return isValid; });
    Note<bool>(facebook, "init");
    Note<std::vector<string>>(facebook, "loginWithReadPermissions");
    OfferEvent(Plugin::Register(PluginNames::FacebookEvents), "sessionOpenedEvent", opened);
    const Plugin main = Plugin::Unnamed();
    Note<string, string, Networks::Parameters>(main, "graphRequest");
    Plugin::Register(PluginNames::FacebookMain).Offer("instance", [main] { return main; });
    Networks::OnFacebookSessionOpened().Add([&] { isValid = true; });
    Networks::OnFacebookSessionClosed().Add([&] { isValid = false; });

    Networks::InitFacebook();
    Networks::LoginToFacebook();
    opened();
    Networks::LoginToFacebook();
    Networks::FacebookLike("me", "page");
    // No logout operation and no closing event are offered here, so isValid turns false because
    // the logout itself announces the end of the session.
    Networks::LogoutFromFacebook();
    EXPECT_FALSE(isValid);
    EXPECT_THAT(calls, ElementsAre("init true", "loginWithReadPermissions []",
                                   R"(graphRequest me/og.likes POST {"object": "page"})"));
}

TEST_F(BridgesTest, TwitterDoesOneThingAtATimeAndStaysSignedInAfterEachResult) {
    Engine::Multicast<const string&> loginSucceeded, postFailed;
    Engine::Multicast<> postSucceeded;
    const Plugin twitter = Plugin::Register(PluginNames::TwitterPlatform);
    Note<>(twitter, "showLoginDialog");
    Note<string>(twitter, "postStatusUpdate");
    OfferEvent(twitter, "loginSucceededEvent", loginSucceeded);
    OfferEvent(twitter, "postSucceededEvent", postSucceeded);
    OfferEvent(twitter, "postFailedEvent", postFailed);
    const auto noteLogin = [this](bool success) { calls.push_back(success ? "in" : "out"); };

    Networks::Initialize();
    app.TakeErrors();
    Networks::LoginToTwitter(noteLogin);
    Networks::PostTwitterUpdate("one");
    // Must not hold up the queue: once "one" has failed, this step is passed over and "two" is
    // posted within the next two frames.
    Networks::FollowOnTwitter("an operation that this plug-in lacks");
    Networks::PostTwitterUpdate("two");
    app.RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("showLoginDialog"));

    loginSucceeded("name");
    app.RunFrames(2);
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("showLoginDialog", "in", "postStatusUpdate one"));
    postFailed("too long");
    EXPECT_TRUE(app.LoggedError("too long"));
    app.RunFrames(2);
    postSucceeded();
    // Already signed in, so "in" is noted at once and no second showLoginDialog appears.
    Networks::LoginToTwitter(noteLogin);
    EXPECT_THAT(calls, ElementsAre("postStatusUpdate two", "in"));
}

}  // namespace
}  // namespace Kavo::Platform
