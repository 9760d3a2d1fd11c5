#pragma once

#include "engine/time/time_span.hpp"
#include "framework/foundation/database/object_database.hpp"
#include "framework/foundation/singleton/component_singleton.hpp"

namespace Nestwell::Platform::PushNotifications {

// A local notification as the designers describe it. The game schedules none.
class PushNotificationSettings final : public Kavo::Database::IdAsset {
public:
    static void Describe(Engine::Type<PushNotificationSettings>& type);

    const std::string& Title() const { return title; }
    const std::string& Message() const { return message; }
    const std::string& Message1() const { return message; }
    void SetMessage1(std::string value) { message = std::move(value); }
    // The delay.
    Engine::TimeSpan TimeSpan() const { return Engine::TimeSpan::FromSeconds(time); }
    bool Repeating() const { return repeating; }

private:
    std::string title;
    std::string message;
    float time = 0;
    bool repeating = false;
};

class PushNotificationDatabase final : public Kavo::Database::AbstractGenericObjectDatabase<PushNotificationSettings> {
};

class PushNotificationManager final : public Kavo::Singleton::ComponentSingleton<PushNotificationManager> {
public:
    // Asks for a review in the store, unless the player has answered before.
    static void ReviewRequest();
};

}  // namespace Nestwell::Platform::PushNotifications
