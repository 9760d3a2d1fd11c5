#pragma once

#include "framework/platform/native/android_platform_utils.hpp"

// The device's services, whatever the device. Without their plug-ins they do nothing.
namespace Kavo::Platform::PlatformUtils {

// The screen measures seven inches or more from corner to corner.
bool IsTablet();

// These prefer the native-dialogs plug-in.
void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton);
void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               const std::string& negativeButton);
void ShowProgressDialog(const std::string& title, const std::string& message);
void HideProgressDialog();

// The desktop shares the Android class.
namespace Native = AndroidPlatformUtils;

using Native::AskForReview;
using Native::AskForReviewNow;
using Native::AskForReviewSetButtonTitles;
using Native::CancelAllNotifications;
using Native::CancelNotification;
using Native::ResetAskForReview;
using Native::ScheduleNotification;
using Native::ShowAlertPrompt;
using Native::ShowAlertPromptWithTwoFields;
using Native::ShowEmailComposer;
using Native::ShowToast;

}  // namespace Kavo::Platform::PlatformUtils
