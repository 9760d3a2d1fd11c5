/*
 * Passes calls on to the Facebook and Twitter plug-ins, which are looked up by name at each use.
 * Facebook calls go straight through, and its session events are raised again on two shared
 * multicasts. Twitter sign-ins and requests run as coroutines on one shared TwitterSession, whose
 * status makes them wait for each other until a plug-in event ends the current one. InitTwitter
 * has to run before a sign-in can start.
 */
#include "framework/platform/social/social_networking_manager.hpp"

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/host/plugin.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/platform/plugin_names.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"

namespace Kavo::Platform::Social::SocialNetworkingManager {
namespace {

using Engine::Plugin;

// Held as one service, so that subscribers and the code that raises the events reach the same two
// multicasts.
struct FacebookEvents {
    Engine::Multicast<> onSessionOpened;
    Engine::Multicast<> onSessionClosed;
};

Plugin Facebook() { return Plugin::Find(PluginNames::FacebookPlatform); }
// Posts, scores and graph requests belong to the object that the plug-in's "instance" gives.
// Without it the answer is an empty Plugin, and calls on that do nothing.
Plugin FacebookInstance() { return Plugin::Find(PluginNames::FacebookMain).Ask("instance", Plugin()); }
Plugin Twitter() { return Plugin::Find(PluginNames::TwitterPlatform); }

// Lets the plug-in do one thing at a time: a sign-in, a post or a request.
class TwitterSession : public Engine::Tracked {
public:
    // False when the plug-in has no such operation.
    using Request = std::function<bool(const Plugin&)>;

    void Initialize(const std::string& key, const std::string& secret) {
        const Plugin twitter = Twitter();
        if (!twitter) return;
        // The handlers are added on the first start only, because adding them again would handle
        // each result twice. They go in before "init", so that no event raised by it is missed.
        if (!std::exchange(isListening, true)) ListenTo(twitter);
        twitter.Call("init", key, secret);
        status = LoginStatus::Initialized;
    }

    // Starts a sign-in only from Initialized. Callers that come while one is pending wait for it
    // and get the same answer. Before Initialize the answer is false at once, and for a user
    // already signed in it is true at once.
    Engine::Coroutine Login(Engine::Callback<void(bool)> onComplete) {
        if (status == LoginStatus::Initialized) BeginLogin();
        while (status == LoginStatus::PendingLogin) co_yield Engine::NextFrame();
        onComplete(status == LoginStatus::LoggedIn);
    }

    Engine::Coroutine Send(Request request) {
        while (status == LoginStatus::PendingLogin) co_yield Engine::NextFrame();
        // PendingLogin doubles as the busy mark that holds back later requests and sign-ins, and
        // the status to put back is remembered. There is no yield between the loop's last test and
        // this line, so of several waiting coroutines just one gets through at a time.
        statusBeforeRequest = std::exchange(status, LoginStatus::PendingLogin);
        // Before Initialize nobody listens for the result, so there is none to wait for.
        bool isSent = false;
        Engine::Guarded(nullptr, [&] { isSent = request(Twitter()); });
        // An operation that the plug-in lacks brings no event, so the busy mark has to come off
        // here. Otherwise each later request and sign-in would wait for ever.
        if (!isSent || !isListening) EndRequest();
    }

private:
    // PendingLogin covers a sign-in as well as a post or request under way. FailedLogin means that
    // the dialog could not be opened, and Login does not try again from there. A sign-in that
    // fails later goes back to Initialized instead.
    enum class LoginStatus { None, Initialized, PendingLogin, LoggedIn, FailedLogin };

    // Each handler is wrapped in the callback type of its event: a text, nothing, or a result of
    // any type. Failed posts and failed requests share a handler, since both just end the request
    // and log the error.
    void ListenTo(const Plugin& twitter) {
        using TextHandler = Engine::Callback<void(const std::string&)>;
        using ResultHandler = Engine::Callback<void(const std::any&)>;
        twitter.Call("loginSucceededEvent", TextHandler(Engine::Bind(this, &TwitterSession::HandleLoginSucceeded)));
        twitter.Call("loginFailedEvent", TextHandler(Engine::Bind(this, &TwitterSession::HandleLoginFailed)));
        twitter.Call("postSucceededEvent",
                     Engine::Callback<>(Engine::Bind(this, &TwitterSession::HandlePostSucceeded)));
        twitter.Call("postFailedEvent", TextHandler(Engine::Bind(this, &TwitterSession::HandleRequestFailed)));
        twitter.Call("requestSucceededEvent",
                     ResultHandler(Engine::Bind(this, &TwitterSession::HandleRequestSucceeded)));
        twitter.Call("requestFailedEvent", TextHandler(Engine::Bind(this, &TwitterSession::HandleRequestFailed)));
    }

    void BeginLogin() {
        status = IsTwitterLoggedIn() ? LoginStatus::LoggedIn : LoginStatus::PendingLogin;
        // The status is already PendingLogin when the dialog opens, so an outcome reported during
        // the call is not overwritten afterwards.
        if (status == LoginStatus::PendingLogin && !Twitter().Call("showLoginDialog"))
            status = LoginStatus::FailedLogin;
    }

    // Taking the saved status out makes a second call do nothing. The status is put back only if
    // it is still PendingLogin, so a sign-in event that came in meanwhile wins: LoggedIn is not
    // replaced by an older Initialized.
    void EndRequest() {
        const auto before = std::exchange(statusBeforeRequest, std::nullopt);
        if (before && status == LoginStatus::PendingLogin) status = *before;
    }

    void HandleLoginSucceeded(const std::string& /*userName*/) { status = LoginStatus::LoggedIn; }

    // A Login that is waiting now answers false, and the next one may open the dialog again.
    void HandleLoginFailed(const std::string& error) {
        status = LoginStatus::Initialized;
        Engine::Log::Error(error);
    }

    void HandlePostSucceeded() {
        EndRequest();
        Engine::Log::Info("Twitter: post update successful!");
    }

    void HandleRequestSucceeded(const std::any& result) {
        EndRequest();
        Engine::Log::Info("Twitter: request successful!");
        Plugin::Find(PluginNames::SocialUtilities).Call("logObject", result);
    }

    void HandleRequestFailed(const std::string& error) {
        EndRequest();
        Engine::Log::Error(error);
    }

    LoginStatus status = LoginStatus::None;
    // Has a value only while a request is under way, which tells a request from a real sign-in
    // when the status is PendingLogin.
    std::optional<LoginStatus> statusBeforeRequest;
    bool isListening = false;
};

// Returns at once. The outcome is only logged, so the caller does not learn of it.
void SendToTwitter(TwitterSession::Request request) {
    General::Routine::Create(Engine::Service<TwitterSession>().Send(std::move(request)));
}

template <class... Image>
void PostStatusUpdate(const std::string& update, const Image&... image) {
    Engine::Log::Info("Twitter: posting update: " + update);
    // Captures copies, because the request may have to wait for many frames, long after the
    // caller's arguments are gone. The image is left out, or given as bytes or as a path.
    SendToTwitter([=](const Plugin& twitter) { return twitter.Call("postStatusUpdate", update, image...); });
}

}  // namespace

void Initialize() {
    InitFacebook();
    InitTwitter(RuntimePlayerSettings::GetString("twitterKey"), RuntimePlayerSettings::GetString("twitterSecret"));
}

Engine::Multicast<>& OnFacebookSessionOpened() { return Engine::Service<FacebookEvents>().onSessionOpened; }
Engine::Multicast<>& OnFacebookSessionClosed() { return Engine::Service<FacebookEvents>().onSessionClosed; }

// To be called once, as each call adds another handler for the opened event. A missing event
// source is logged but does not stop the plug-in itself from being started.
void InitFacebook() {
    if (const Plugin events = Plugin::Find(PluginNames::FacebookEvents)) {
        events.Call("sessionOpenedEvent", Engine::Callback<>([] { OnFacebookSessionOpened()(); }));
    } else {
        Engine::Log::Error("Facebook manager not present");
    }

    if (!IsFacebookPluginPresent()) return Engine::Log::Error("Facebook plugin not present");
    Facebook().Call("init", true);
    Facebook().Call("setSessionLoginBehavior", 1);
}

bool IsFacebookPluginPresent() { return static_cast<bool>(Facebook()); }

bool IsFacebookSessionValid() { return Facebook().Ask("isSessionValid", false); }

void LoginToFacebook(const std::vector<std::string>& permissions) {
    if (!IsFacebookSessionValid()) Facebook().Call("loginWithReadPermissions", permissions);
}

void LogoutFromFacebook() {
    if (!IsFacebookPluginPresent()) return;
    Facebook().Call("logout");
    // Raised here and not by a plug-in event, so subscribers are told even if no session was open.
    OnFacebookSessionClosed()();
}

void PostFacebookMessage(const std::string& message, const PostCallback& onCompleted) {
    FacebookInstance().Call("postMessage", message, onCompleted);
}

void PostFacebookMessageWithLink(const std::string& message, const std::string& link, const std::string& linkName,
                                 const PostCallback& onCompleted) {
    FacebookInstance().Call("postMessageWithLink", message, link, linkName, onCompleted);
}

void PostFacebookMessageWithLinkAndLinkToImage(const std::string& message, const std::string& link,
                                               const std::string& linkName, const std::string& imageLink,
                                               const std::string& imageCaption, const PostCallback& onCompleted) {
    FacebookInstance().Call("postMessageWithLinkAndLinkToImage", message, link, linkName, imageLink, imageCaption,
                            onCompleted);
}

void ShowFacebookShowDialog(const std::string& dialogType, const Parameters& parameters) {
    Facebook().Call("showDialog", dialogType, parameters);
}

void ShowFacebookShareDialog(const ShareParameters& parameters) {
    Facebook().Call("showFacebookShareDialog", parameters);
}

void FacebookLike(const std::string& userFBId, const std::string& target) {
    // The user id "42" gives the graph path "42/og.likes", and the liked object travels as a
    // parameter.
    FacebookInstance().Call("graphRequest", userFBId + "/og.likes", "POST", Parameters{{"object", target}});
}

void FacebookPostScore(int score, const Engine::Callback<void(bool)>& onComplete) {
    FacebookInstance().Call("postScore", score, onComplete);
}

void InitTwitter(const std::string& twitterKey, const std::string& twitterSecret) {
    Engine::Service<TwitterSession>().Initialize(twitterKey, twitterSecret);
}

bool IsTwitterPluginPresent() { return static_cast<bool>(Twitter()); }

bool IsTwitterLoggedIn() { return Twitter().Ask("isLoggedIn", false); }

void LoginToTwitter(Engine::Callback<void(bool)> onComplete) {
    General::Routine::Create(Engine::Service<TwitterSession>().Login(std::move(onComplete)));
}

void PostTwitterUpdate(const std::string& update) { PostStatusUpdate(update); }

void PostTwitterUpdateWithImage(const std::string& update, const std::vector<std::uint8_t>& image) {
    PostStatusUpdate(update, image);
}

void PostTwitterUpdateWithImage(const std::string& update, const std::string& pathToImage) {
    PostStatusUpdate(update, pathToImage);
}

void FollowOnTwitter(const std::string& screenName) {
    // The log line is written when the request's turn comes, whereas PostStatusUpdate logs before
    // it starts to wait.
    SendToTwitter([screenName](const Plugin& twitter) {
        Engine::Log::Info("Twitter: request - start following: " + screenName);
        return twitter.Call("performRequest", "POST", "1.1/friendships/create.json",
                            Parameters{{"screen_name", screenName}});
    });
}

}  // namespace Kavo::Platform::Social::SocialNetworkingManager
