#pragma once

#include "engine/core/log.hpp"
#include "engine/math/color.hpp"

namespace Kavo::Console {

struct LogMessage {
    static Engine::Color GetLogMessageColor(Engine::LogLevel type);

    std::string message;
    // Where it came from: the path of the object that it is about.
    std::string stackTrace;
    Engine::LogLevel type = Engine::LogLevel::Info;
};

// Relays the engine's log, from its first use on.
class LogCallback final : public Engine::Tracked {
public:
    static Engine::Multicast<const LogMessage&>& OnLogCallback();

    LogCallback() { Engine::Log::OnMessage().Add(this, &LogCallback::HandleLogCallback); }

private:
    void HandleLogCallback(const Engine::LogMessage& logged) {
        onLogCallback({logged.text, logged.contextPath, logged.level});
    }

    Engine::Multicast<const LogMessage&> onLogCallback;
};

// Shortcuts for a developer's own passing messages.
namespace UserLog {

using Engine::Log::Error;
using Engine::Log::Info;
using Engine::Log::Warning;

}  // namespace UserLog
}  // namespace Kavo::Console
