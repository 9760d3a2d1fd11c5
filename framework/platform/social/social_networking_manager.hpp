#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/multicast.hpp"

// The bridge to two optional social-network plug-ins. Where one is missing, its operations do nothing or answer
// false. A plug-in's event is an operation that takes the handler to add.
namespace Kavo::Platform::Social::SocialNetworkingManager {

using Parameters = std::map<std::string, std::string>;
using ShareParameters = std::map<std::string, std::any>;
using PostCallback = Engine::Callback<void(const std::string& error, const std::any& result)>;

// Starts both, with the build settings "twitterKey" and "twitterSecret".
void Initialize();

Engine::Multicast<>& OnFacebookSessionOpened();
Engine::Multicast<>& OnFacebookSessionClosed();

void InitFacebook();
bool IsFacebookPluginPresent();
bool IsFacebookSessionValid();
inline bool IsFacebookLoggedIn() { return IsFacebookSessionValid(); }
void LoginToFacebook(const std::vector<std::string>& permissions = {});
void LogoutFromFacebook();

void PostFacebookMessage(const std::string& message, const PostCallback& onCompleted);
void PostFacebookMessageWithLink(const std::string& message, const std::string& link, const std::string& linkName,
                                 const PostCallback& onCompleted);
void PostFacebookMessageWithLinkAndLinkToImage(const std::string& message, const std::string& link,
                                               const std::string& linkName, const std::string& imageLink,
                                               const std::string& imageCaption, const PostCallback& onCompleted);
void ShowFacebookShowDialog(const std::string& dialogType, const Parameters& parameters);
void ShowFacebookShareDialog(const ShareParameters& parameters);
void FacebookLike(const std::string& userFBId, const std::string& target);
void FacebookPostScore(int score, const Engine::Callback<void(bool)>& onComplete);

void InitTwitter(const std::string& twitterKey, const std::string& twitterSecret);
bool IsTwitterPluginPresent();
bool IsTwitterLoggedIn();
void LoginToTwitter(Engine::Callback<void(bool)> onComplete);

// Each waits for a pending sign-in, and for the result of the one before.
void PostTwitterUpdate(const std::string& update);
void PostTwitterUpdateWithImage(const std::string& update, const std::vector<std::uint8_t>& image);
void PostTwitterUpdateWithImage(const std::string& update, const std::string& pathToImage);
void FollowOnTwitter(const std::string& screenName);

}  // namespace Kavo::Platform::Social::SocialNetworkingManager
