/*
 * Turns each device service into a call by name on the utilities plug-in, except the two package
 * queries, which go to the system bridge. Nothing is kept between calls: Utilities looks the
 * plug-in up each time. Call expects no answer, while Ask takes a fallback as its second argument
 * and returns that when there is no plug-in. Arguments are matched by position, so their order and
 * number here must agree with the plug-in's own methods.
 */
#include "framework/platform/native/android_platform_utils.hpp"

#include "engine/core/application.hpp"
#include "engine/host/plugin.hpp"
#include "engine/host/system_bridge.hpp"
#include "framework/platform/plugin_names.hpp"

namespace Kavo::Platform::AndroidPlatformUtils {
namespace {

// Serves both as the fallback answer and as the last argument of the two scheduling calls.
constexpr int NoNotificationId = -1;

// Tries the short name first and the qualified one only if that finds nothing. If both fail, the
// result tests as false and calls on it have no effect.
Engine::Plugin Utilities() {
    const auto plugin = Engine::Plugin::Find(PluginNames::AndroidUtilities);
    return plugin ? plugin : Engine::Plugin::Find(PluginNames::QualifiedAndroidUtilities);
}

}  // namespace

void AskForReviewSetButtonTitles(const std::string& remindMeLaterTitle, const std::string& dontAskAgainTitle,
                                 const std::string& rateItTitle) {
    Utilities().Call("askForReviewSetButtonTitles", remindMeLaterTitle, dontAskAgainTitle, rateItTitle);
}

// The launch count and both waiting times go through unchanged, for the plug-in to apply. The
// closing false is fixed here, so callers have no say in it.
void AskForReview(int launchesUntilPrompt, int hoursUntilFirstPrompt, int hoursBetweenPrompts, const std::string& title,
                  const std::string& message) {
    Utilities().Call("askForReview", launchesUntilPrompt, hoursUntilFirstPrompt, hoursBetweenPrompts, title, message,
                     false);
}

// Sends no launch count and no hours, only the texts and the same fixed false.
void AskForReviewNow(const std::string& title, const std::string& message) {
    Utilities().Call("askForReviewNow", title, message, false);
}

void ResetAskForReview() { Utilities().Call("resetAskForReview"); }

void ShowToast(const std::string& text, bool useShortDuration) {
    Utilities().Call("showToast", text, useShortDuration);
}

void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton) {
    Utilities().Call("showAlert", title, message, positiveButton);
}

// Uses the same plug-in method name as the overload with one button; only the fourth argument
// tells the two apart.
void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               const std::string& negativeButton) {
    Utilities().Call("showAlert", title, message, positiveButton, negativeButton);
}

void ShowAlertPrompt(const std::string& title, const std::string& message, const std::string& promptHint,
                     const std::string& promptText, const std::string& positiveButton,
                     const std::string& negativeButton) {
    Utilities().Call("showAlertPrompt", title, message, promptHint, promptText, positiveButton, negativeButton);
}

// Hint and text travel in pairs, the first field's before the second's.
void ShowAlertPromptWithTwoFields(const std::string& title, const std::string& message,
                                  const std::string& promptHintOne, const std::string& promptTextOne,
                                  const std::string& promptHintTwo, const std::string& promptTextTwo,
                                  const std::string& positiveButton, const std::string& negativeButton) {
    Utilities().Call("showAlertPromptWithTwoFields", title, message, promptHintOne, promptTextOne, promptHintTwo,
                     promptTextTwo, positiveButton, negativeButton);
}

void ShowProgressDialog(const std::string& title, const std::string& message) {
    Utilities().Call("showProgressDialog", title, message);
}

void HideProgressDialog() { Utilities().Call("hideProgressDialog"); }

void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text, bool isHTML) {
    Utilities().Call("showEmailComposer", toAddress, subject, text, isHTML);
}

// The attachment's path goes last here, whereas the iOS call puts it first.
void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text, bool isHTML,
                       const std::string& attachmentFilePath) {
    Utilities().Call("showEmailComposer", toAddress, subject, text, isHTML, attachmentFilePath);
}

// The sound name is dropped. The two empty strings fill the places where the longer overload sends
// its ticker text and extra data. Scheduling "T" and "B" in 60 seconds sends 60, "T", "B", "", ""
// and -1.
int ScheduleNotification(std::int64_t secondsFromNow, const std::string& title, const std::string& body,
                         const std::string& /*soundName*/) {
    return Utilities().Ask("scheduleNotification", NoNotificationId, secondsFromNow, title, body, "", "",
                           NoNotificationId);
}

// Sends eight arguments after the fallback where the shorter overload sends six, because the two
// icon names come before the closing -1. The sound name is dropped here too.
int ScheduleNotification(std::int64_t secondsFromNow, const std::string& title, const std::string& subtitle,
                         const std::string& /*soundName*/, const std::string& tickerText, const std::string& extraData,
                         const std::string& smallIcon, const std::string& largeIcon) {
    return Utilities().Ask("scheduleNotification", NoNotificationId, secondsFromNow, title, subtitle, tickerText,
                           extraData, smallIcon, largeIcon, NoNotificationId);
}

void CancelAllNotifications() { Utilities().Call("cancelAllNotifications"); }

// Expects an id that ScheduleNotification returned.
void CancelNotification(int notificationId) { Utilities().Call("cancelNotification", notificationId); }

std::string GetPackageName() { return Engine::Service<Engine::SystemBridge>().PackageName(); }

int GetPackageVersionCode() { return Engine::Service<Engine::SystemBridge>().PackageVersionCode(); }

}  // namespace Kavo::Platform::AndroidPlatformUtils
