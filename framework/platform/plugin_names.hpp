#pragma once

// The names under which the optional plug-ins register themselves with Engine::Plugin. The game ships none.
namespace Kavo::Platform::PluginNames {

inline constexpr char AndroidUtilities[] = "AndroidUtilities";
inline constexpr char QualifiedAndroidUtilities[] = "Plugins.AndroidUtilities";
inline constexpr char iOSUtilities[] = "iOSUtilities";
inline constexpr char NativeDialogs[] = "NativeDialogs";

inline constexpr char Analytics[] = "Analytics";
inline constexpr char QualifiedAnalytics[] = "Plugins.Analytics";

inline constexpr char GameServices[] = "GameServices";

inline constexpr char FacebookPlatform[] = "Facebook.Platform";
inline constexpr char FacebookMain[] = "Facebook.Main";
inline constexpr char FacebookEvents[] = "Facebook.Events";
inline constexpr char TwitterPlatform[] = "Twitter.Platform";
inline constexpr char SocialUtilities[] = "SocialUtilities";

}  // namespace Kavo::Platform::PluginNames
