/*
 * Declares the services that PlatformUtils builds on. It re-exports most of them with
 * using-declarations, so a rename here must be repeated there, while a new overload of a
 * re-exported name is picked up without a change. Alerts and progress dialogs are wrapped there
 * instead, and the package queries can be reached only through this namespace.
 */
#pragma once

#include <cstdint>
#include <string>

// Device services through the native-utilities plug-in. Without it they do nothing.
namespace Kavo::Platform::AndroidPlatformUtils {

// The order is later, never, rate; as all three are strings, the compiler won't notice a swap.
void AskForReviewSetButtonTitles(const std::string& remindMeLaterTitle, const std::string& dontAskAgainTitle,
                                 const std::string& rateItTitle);
// Both waits are in whole hours.
void AskForReview(int launchesUntilPrompt, int hoursUntilFirstPrompt, int hoursBetweenPrompts, const std::string& title,
                  const std::string& message);
void AskForReviewNow(const std::string& title, const std::string& message);
void ResetAskForReview();

void ShowToast(const std::string& text, bool useShortDuration);
void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton);
// The positive button comes before the negative one.
void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               const std::string& negativeButton);
void ShowAlertPrompt(const std::string& title, const std::string& message, const std::string& promptHint,
                     const std::string& promptText, const std::string& positiveButton,
                     const std::string& negativeButton);
// Eight strings in a row: title and message, then hint and text for each field, then the buttons.
// A misplaced one still compiles.
void ShowAlertPromptWithTwoFields(const std::string& title, const std::string& message,
                                  const std::string& promptHintOne, const std::string& promptTextOne,
                                  const std::string& promptHintTwo, const std::string& promptTextTwo,
                                  const std::string& positiveButton, const std::string& negativeButton);
void ShowProgressDialog(const std::string& title, const std::string& message);
void HideProgressDialog();

void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text, bool isHTML);
// The path is handed to the plug-in as it is, with no check that the file exists.
void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text, bool isHTML,
                       const std::string& attachmentFilePath);

// The notification's id, or -1 when it was not scheduled. The plug-in chooses the sound.
int ScheduleNotification(std::int64_t secondsFromNow, const std::string& title, const std::string& body,
                         const std::string& soundName);
// `soundName` has no effect, but it still holds the third string's place, ahead of the ticker
// text.
int ScheduleNotification(std::int64_t secondsFromNow, const std::string& title, const std::string& subtitle,
                         const std::string& soundName, const std::string& tickerText, const std::string& extraData,
                         const std::string& smallIcon, const std::string& largeIcon);
void CancelAllNotifications();
void CancelNotification(int notificationId);

// These two ask the system, and need no plug-in.
std::string GetPackageName();
int GetPackageVersionCode();

}  // namespace Kavo::Platform::AndroidPlatformUtils
