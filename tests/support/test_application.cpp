/*
 * Runs an application in steps of fixed length and holds its log to account. LogWatch stores each
 * message until a query takes it out, and errors still there at destruction fail the test. Frames,
 * whether counted or given in seconds, all go through Step.
 */
#include "tests/support/test_application.hpp"

#include <cmath>

#include "engine/module.hpp"
#include "engine/time/wall_clock.hpp"

namespace Testing {
namespace {

using Engine::LogLevel;
using Engine::LogMessage;

// Takes out the messages from `lowest` to `highest`, both included, so it relies on the order of
// the levels. A context path follows the text in brackets.
std::vector<std::string> Take(std::vector<LogMessage>& messages, LogLevel lowest, LogLevel highest) {
    std::vector<std::string> taken;
    std::erase_if(messages, [&](const LogMessage& message) {
        if (message.level < lowest || message.level > highest) return false;
        taken.push_back(message.contextPath.empty() ? message.text : message.text + " [" + message.contextPath + "]");
        return true;
    });
    return taken;
}

Engine::ApplicationSettings Quiet(Engine::ApplicationSettings settings) {
    settings.printedLevel = std::nullopt;
    return settings;
}

}  // namespace

// LogWatch must stay the first base: bases are destroyed in reverse, so this check comes after
// Application's shutdown.
LogWatch::~LogWatch() {
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void LogWatch::Watch() {
    Engine::Log::OnMessage().Add(this, [this](const LogMessage& message) { messages.push_back(message); });
}

bool LogWatch::Logged(LogLevel level, std::string_view textPart) {
    // Removes all matches at once, so a repeated error is used up by one call.
    return std::erase_if(messages, [&](const LogMessage& message) {
               return message.level == level && message.text.find(textPart) != std::string::npos;
           }) > 0;
}

bool LogWatch::LoggedError(std::string_view textPart) {
    return Logged(LogLevel::Error, textPart) || Logged(LogLevel::Exception, textPart);
}

std::vector<std::string> LogWatch::TakeErrors() { return Take(messages, LogLevel::Error, LogLevel::Exception); }

std::vector<std::string> LogWatch::TakeWarnings() { return Take(messages, LogLevel::Warning, LogLevel::Warning); }

TestApplication::TestApplication(std::initializer_list<Module> modules, Engine::ApplicationSettings settings)
    : Application(Quiet(std::move(settings))) {
    // Before the registrations, so that errors logged by a module count too.
    Watch();
    Engine::SetWallClock({2024, 6, 1, 12});
    Engine::Register(*this);
    for (const Module module : modules) module(*this);
}

void TestApplication::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Step(FrameTime);
}

// Rounds to whole frames: 0.1 seconds is 6 frames, and less than half a frame runs none.
void TestApplication::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

Engine::Handle<Engine::SceneObject> TestApplication::Spawn(std::string yaml) {
    const auto object = Load<Engine::SceneObject>(std::move(yaml));
    if (object) object->Release();
    return object;
}

}  // namespace Testing
