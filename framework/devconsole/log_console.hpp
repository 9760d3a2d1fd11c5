#pragma once

#include <deque>

#include "framework/devconsole/console_page.hpp"
#include "framework/devconsole/log_callback.hpp"

namespace Kavo::Console {

// The page with the log and a command line. Commands and their history outlast the page.
class LogConsole final : public AbstractConsole, public Engine::Tracked {
public:
    // Takes the words after the command's own, and gives the answer to log.
    using CommandDelegate = std::function<std::string(std::span<const std::string>)>;

    // Beyond this many messages the oldest is dropped.
    static constexpr std::size_t MaxLogs = 1000;

    // All delegates of one word run, and the last one answers.
    static void RegisterCommand(const std::string& command, CommandDelegate commandDelegate);

    LogConsole() { LogCallback::OnLogCallback().Add(this, &LogConsole::HandleLogCallback); }

    std::string Name() const override { return "Console"; }
    void OnGUI() override;
    void Dispose() override { LogCallback::OnLogCallback().Remove(this, &LogConsole::HandleLogCallback); }

private:
    static void ExecuteCommand(const std::string& line);

    void HandleLogCallback(const LogMessage& message);
    void DrawLogs();
    void DrawSelectedLog();
    void DrawCommandLine();
    void HandleKeys();
    void BrowseHistory(int step);
    void SubmitCommand();

    std::string command;
    std::deque<LogMessage> logs;
    std::optional<LogMessage> selectedLog;
    Engine::Vector2 logScrollPosition;
    Engine::Vector2 stackTraceScrollPosition;
};

}  // namespace Kavo::Console
