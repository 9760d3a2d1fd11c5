/*
 * Registers the actions that log, break into the debugger and draw debug lines. A log entry passes
 * from its designer-facing type to an engine level, then has its objects formatted into the
 * message, and is written with the context object attached. The two drawing actions share one
 * declaration and differ in how their second point is given.
 */
#include "engine/core/log.hpp"
#include "engine/host/device.hpp"
#include "engine/render/debug_lines.hpp"
#include "engine/text/format.hpp"
#include "framework/actions/families.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Engine::Color;
using Engine::Handle;
using Engine::LogLevel;
using Engine::Object;
using Engine::Vector3;

enum class LogType { Error, Assert, Warning, Information, Exception };

// Assert and Exception have no level here, so the empty result makes LogMessage skip them
// altogether.
std::optional<LogLevel> LevelOf(LogType type) {
    switch (type) {
        case LogType::Error: return LogLevel::Error;
        case LogType::Warning: return LogLevel::Warning;
        case LogType::Information: return LogLevel::Info;
        default: return std::nullopt;
    }
}

std::string Fill(const std::string& message, const std::vector<AbstractParameter>& objects) {
    // With no objects the message bypasses the formatter, so braces in it stay literal: "{0}" is
    // logged as "{0}".
    if (objects.empty()) return message;
    std::vector<Engine::FormatArgument> texts;
    for (const AbstractParameter& object : objects) texts.emplace_back(object.ToString());
    return Engine::FormatComposite(message, texts);
}

// A mistake in the message is logged in its place, and does not hold up the state's other actions.
void LogMessage(LogType type, const std::string& message, const std::vector<AbstractParameter>& objects,
                Handle<Object> context) {
    // The level is checked first, so a type without one costs no formatting. Fill runs inside the
    // guarded call because a malformed message fails there, while it is being formatted.
    if (const std::optional<LogLevel> level = LevelOf(type))
        Engine::Guarded(context.Get(), [&] { Engine::Log::Write(*level, Fill(message, objects), context.Get()); });
}

// Turns a direction into an end point: start (1, 0, 0) with direction (0, 2, 0) draws to (1, 2,
// 0).
void DrawRay(Vector3 start, Vector3 direction, Color color, float duration, bool depthTest) {
    Engine::DrawDebugLine(start, start + direction, color, duration, depthTest);
}

}  // namespace

void RegisterDebuggingActions(Engine::TypeRegistry& types) {
    const Family debugging(types, "Kavo.StateMachine.Actions.Debugging");
    const Plain<std::string> message("message");
    const In<Object> context("context");
    debugging.Function("Log", Plain<LogType>("logType"), message, Plain<std::vector<AbstractParameter>>("objects"),
                       context, EveryFrame, LogMessage);
    // It records what a designer takes for granted; no build checks it.
    debugging.Function("Assert", In<bool>("condition"), context, message, [](const auto&...) {});
    debugging.Function("DebugBreak", Engine::Device::BreakIntoDebugger);

    // Both draw functions must have the signature of DrawRay. The end argument only names the
    // second vector's field, which DrawLine treats as a point and DrawRay as an offset.
    const auto line = [&](std::string_view name, std::string_view end, decltype(&DrawRay) draw) {
        debugging.Function(name, In<Vector3>("start"), In<Vector3>(end), In<Color>("color"), Plain<float>("duration"),
                           Plain<bool>("depthTest"), EveryFrame, draw);
    };
    line("DrawLine", "end", Engine::DrawDebugLine);
    line("DrawRay", "direction", DrawRay);
}

}  // namespace Kavo::StateMachine::Actions
