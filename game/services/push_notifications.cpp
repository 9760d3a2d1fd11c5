/*
 * Registers the fields of a notification asset on top of those of IdAsset, and puts together the
 * review prompt.
 */
#include "game/services/push_notifications.hpp"

#include "game/services/review_prompt.hpp"

namespace Nestwell::Platform::PushNotifications {

void PushNotificationSettings::Describe(Engine::Type<PushNotificationSettings>& type) {
    type.Base<IdAsset>()
        .Field("title", &PushNotificationSettings::title)
        .Field("message", &PushNotificationSettings::message)
        .Field("time", &PushNotificationSettings::time)
        .Field("repeating", &PushNotificationSettings::repeating);
}

void PushNotificationManager::ReviewRequest() {
    // The ids are taken by position: headline, text, no, later, yes. Swapping two of them would
    // swap what the buttons say.
    const ReviewPrompt prompt{"ReviewWindow.Title", "ReviewWindow.Message", "ReviewWindow.No", "ReviewWindow.Later",
                              "ReviewWindow.Yes"};
    prompt.ShowUnlessAnswered();
}

}  // namespace Nestwell::Platform::PushNotifications
