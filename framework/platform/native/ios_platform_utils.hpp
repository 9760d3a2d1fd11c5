/*
 * Declares the iOS services with the same signatures as their Android namesakes. There is no
 * counterpart for setting the review button titles, resetting the review request or querying the
 * package. PlatformUtils names the first two in its using-declarations, so its Native alias can't
 * simply be pointed at this namespace.
 */
#pragma once

#include <cstdint>
#include <string>

// The counterpart of AndroidPlatformUtils. Its plug-in has no toasts, prompts or notifications.
namespace Kavo::Platform::iOSPlatformUtils {

// `hoursUntilFirstPrompt` is there to match Android's signature and has no effect.
void AskForReview(int launchCount, int hoursUntilFirstPrompt, int hoursBetweenPrompts, const std::string& title,
                  const std::string& message);
// Needs the "iTunesAppId" setting, as AskForReview does, because the store id goes with the
// request.
void AskForReviewNow(const std::string& title, const std::string& message);

void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton);
void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               const std::string& negativeButton);
// `message` has no effect; put what the user must read in the title.
void ShowProgressDialog(const std::string& title, const std::string& message);
void HideProgressDialog();

void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text, bool isHTML);
// The parameters keep Android's order, with the path last, though the plug-in receives it first.
void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text, bool isHTML,
                       const std::string& attachmentFilePath);

// These only warn.
void ShowToast(const std::string& text, bool useShortDuration);
void ShowAlertPrompt(const std::string& title, const std::string& message, const std::string& promptHint,
                     const std::string& promptText, const std::string& positiveButton,
                     const std::string& negativeButton);
void ShowAlertPromptWithTwoFields(const std::string& title, const std::string& message,
                                  const std::string& promptHintOne, const std::string& promptTextOne,
                                  const std::string& promptHintTwo, const std::string& promptTextTwo,
                                  const std::string& positiveButton, const std::string& negativeButton);

// Nothing is scheduled: the id is -1.
int ScheduleNotification(std::int64_t secondsFromNow, const std::string& title, const std::string& body,
                         const std::string& soundName);
int ScheduleNotification(std::int64_t secondsFromNow, const std::string& title, const std::string& subtitle,
                         const std::string& soundName, const std::string& tickerText, const std::string& extraData,
                         const std::string& smallIcon, const std::string& largeIcon);
// As nothing is ever scheduled, there is nothing to cancel. The empty bodies let callers cancel
// without asking which platform they are on.
inline void CancelAllNotifications() {}
inline void CancelNotification(int /*notificationId*/) {}

}  // namespace Kavo::Platform::iOSPlatformUtils
