#pragma once

#include "engine/core/type_info.hpp"
#include "engine/scene/scene_object.hpp"

namespace Kavo::Utilities {

// A required receiver that is not there is logged as an error.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

namespace MessageUtility {

// To the components of the object.
void SendMessage(const Engine::SceneObject& receiver, std::string_view message,
                 const Engine::MessageArgument& value = {},
                 SendMessageOptions options = SendMessageOptions::RequireReceiver);
void SendMessage(const Engine::SceneObject& receiver, std::string_view message, SendMessageOptions options);

// Also to those of all objects below it.
void BroadcastMessage(const Engine::SceneObject& receiver, std::string_view message,
                      const Engine::MessageArgument& value = {},
                      SendMessageOptions options = SendMessageOptions::RequireReceiver);
void BroadcastMessage(const Engine::SceneObject& receiver, std::string_view message, SendMessageOptions options);

}  // namespace MessageUtility
}  // namespace Kavo::Utilities
