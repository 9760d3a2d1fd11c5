/*
 * Offers the device services on iOS through a plug-in whose method names and argument lists differ
 * from Android's. Review requests also carry the store id, read from the player settings. Where
 * the plug-in has nothing to call, toasts and prompts log a warning, while scheduling quietly
 * returns -1.
 */
#include "framework/platform/native/ios_platform_utils.hpp"

#include "engine/core/log.hpp"
#include "engine/host/plugin.hpp"
#include "framework/platform/plugin_names.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"

namespace Kavo::Platform::iOSPlatformUtils {
namespace {

// One name is tried, with no qualified second choice as on Android.
Engine::Plugin Utilities() { return Engine::Plugin::Find(PluginNames::iOSUtilities); }
// Read again for each review request, so a changed setting takes effect at the next one.
std::string StoreId() { return RuntimePlayerSettings::GetString("iTunesAppId"); }
void WarnNotImplemented() { Engine::Log::Warning("Not implemented"); }

}  // namespace

// The wait before the first prompt is ignored. The wait between prompts is sent as a float, so 24
// hours goes out as 24.0.
void AskForReview(int launchCount, int /*hoursUntilFirstPrompt*/, int hoursBetweenPrompts, const std::string& title,
                  const std::string& message) {
    Utilities().Call("askForReview", launchCount, static_cast<float>(hoursBetweenPrompts), title, message, StoreId());
}

// Calls the same plug-in method as AskForReview; leaving out the two numbers is what marks the
// request as immediate.
void AskForReviewNow(const std::string& title, const std::string& message) {
    Utilities().Call("askForReview", title, message, StoreId());
}

// A single button is sent as a plain string, but the overload below sends its two as a list,
// positive first.
void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton) {
    Utilities().Call("showAlertWithTitleMessageAndButtons", title, message, positiveButton);
}

void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               const std::string& negativeButton) {
    Utilities().Call("showAlertWithTitleMessageAndButtons", title, message,
                     std::vector{positiveButton, negativeButton});
}

// Only the title is shown, as the label; the message is dropped.
void ShowProgressDialog(const std::string& title, const std::string& /*message*/) {
    Utilities().Call("showBezelActivityViewWithLabel", title);
}

void HideProgressDialog() { Utilities().Call("hideActivityView"); }

void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text, bool isHTML) {
    Utilities().Call("showMailComposer", toAddress, subject, text, isHTML);
}

// The attachment's path comes first, followed by two nulls that must stay to keep the later
// arguments in their places.
void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text, bool isHTML,
                       const std::string& attachmentFilePath) {
    Utilities().Call("showMailComposerWithAttachment", attachmentFilePath, nullptr, nullptr, toAddress, subject, text,
                     isHTML);
}

void ShowToast(const std::string&, bool) { WarnNotImplemented(); }

void ShowAlertPrompt(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                     const std::string&) {
    WarnNotImplemented();
}

void ShowAlertPromptWithTwoFields(const std::string&, const std::string&, const std::string&, const std::string&,
                                  const std::string&, const std::string&, const std::string&, const std::string&) {
    WarnNotImplemented();
}

// The same id that Android gives when nothing was scheduled, so a caller can test for -1 on both.
int ScheduleNotification(std::int64_t, const std::string&, const std::string&, const std::string&) { return -1; }

int ScheduleNotification(std::int64_t, const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string&, const std::string&, const std::string&) {
    return -1;
}

}  // namespace Kavo::Platform::iOSPlatformUtils
