/*
 * Picks the text colour for a log level and gives access to the one shared event that relays the
 * engine's log.
 */
#include "framework/devconsole/log_callback.hpp"

#include "engine/core/application.hpp"

namespace Kavo::Console {

Engine::Color LogMessage::GetLogMessageColor(Engine::LogLevel type) {
    if (type == Engine::LogLevel::Info) return Engine::Color::White;
    // Whatever is neither Info nor Warning turns red.
    return type == Engine::LogLevel::Warning ? Engine::Color(1, 0.9215686f, 0.0156863f) : Engine::Color::Red;
}

Engine::Multicast<const LogMessage&>& LogCallback::OnLogCallback() {
    return Engine::Service<LogCallback>().onLogCallback;
}

}  // namespace Kavo::Console
