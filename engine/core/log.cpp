/*
 * Builds each log message, prints it to stderr if its level qualifies and passes it to the
 * handlers added through OnMessage. Without an application there is no level setting to consult,
 * so the message is printed regardless and no handler hears it.
 */
#include "engine/core/log.hpp"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/application.hpp"
#include "engine/core/enum_names.hpp"

namespace Engine::Log {
namespace {

struct Listeners {
    Multicast<const LogMessage&> onMessage;
    bool isNotifying = false;
};

void Print(const LogMessage& message) {
    const std::string context = message.contextPath.empty() ? "" : fmt::format(" [{}]", message.contextPath);
    std::fputs(fmt::format("{}: {}{}\n", NameOf(message.level), message.text, context).c_str(), stderr);
}

// Without a level nothing is printed; with Warning, an Info message is held back.
bool IsPrinted(LogLevel level, std::optional<LogLevel> printedLevel) { return printedLevel && level >= *printedLevel; }

void Notify(const LogMessage& message) {
    Listeners& listeners = Service<Listeners>();
    if (std::exchange(listeners.isNotifying, true)) return;  // A listener that logs must not hear itself.
    // Guarded logs a handler's exception through Write, which returns here and stops at the flag.
    // The remaining handlers still run.
    for (const auto& handler : listeners.onMessage.Snapshot()) Guarded(nullptr, [&] { handler(message); });
    listeners.isNotifying = false;
}

}  // namespace

void Write(LogLevel level, std::string text, const Object* context) {
    const LogMessage message{level, std::move(text), context ? context->Path() : "", context};
    if (!Application::Exists() || IsPrinted(level, Application::Current().settings.printedLevel)) Print(message);
    if (Application::Exists()) Notify(message);
}

Multicast<const LogMessage&>& OnMessage() { return Service<Listeners>().onMessage; }

}  // namespace Engine::Log
