/*
 * Sends a message by name to an object, or to the object and those below it, and looks at the
 * returned bool to learn whether anything took it. If nothing did, the options decide between an
 * error in the log and silence.
 */
#include "framework/foundation/utilities/message_utility.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace Kavo::Utilities::MessageUtility {
namespace {

using Engine::MessageArgument;
using Engine::SceneObject;

// The receiver goes along as the log entry's context, so the error can be traced to its object.
void ReportUnheard(const SceneObject& receiver, std::string_view message, SendMessageOptions options) {
    if (options == SendMessageOptions::RequireReceiver)
        Engine::Log::Error(fmt::format("The message \"{}\" has no receiver.", message), &receiver);
}

}  // namespace

void SendMessage(const SceneObject& receiver, std::string_view message, const MessageArgument& value,
                 SendMessageOptions options) {
    if (!receiver.SendMessage(message, value)) ReportUnheard(receiver, message, options);
}

void SendMessage(const SceneObject& receiver, std::string_view message, SendMessageOptions options) {
    // Passing all four arguments selects the overload with a value; with three this function would
    // call itself.
    SendMessage(receiver, message, {}, options);
}

void BroadcastMessage(const SceneObject& receiver, std::string_view message, const MessageArgument& value,
                      SendMessageOptions options) {
    if (!receiver.BroadcastMessage(message, value)) ReportUnheard(receiver, message, options);
}

void BroadcastMessage(const SceneObject& receiver, std::string_view message, SendMessageOptions options) {
    BroadcastMessage(receiver, message, {}, options);
}

}  // namespace Kavo::Utilities::MessageUtility
