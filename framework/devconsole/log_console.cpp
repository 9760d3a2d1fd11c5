/*
 * Draws the log, the selected message and a command line, and runs the commands typed there.
 * Return or the OK button leads to SubmitCommand, which passes the line to ExecuteCommand; that
 * one records it and calls the delegates registered for its first word. Messages arrive separately
 * through HandleLogCallback. Commands and history sit in one shared service, while the log, the
 * selection and the line being typed belong to the page.
 */
#include "framework/devconsole/log_console.hpp"

#include "engine/core/application.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/shell.hpp"
#include "engine/input/screen.hpp"
#include "engine/text/utf8.hpp"

namespace Kavo::Console {
namespace {

namespace Gui = Engine::Gui;

constexpr std::string_view CommandInput = "commandInput";

struct Commands {
    static Commands& Get() { return Engine::Service<Commands>(); }

    // One past the newest line means that no old line is shown, so the first step up lands on the
    // newest.
    void LeaveHistory() { commandIndex = static_cast<int>(commandStack.size()); }

    std::unordered_map<std::string, std::vector<LogConsole::CommandDelegate>> consoleCommandDelegates;
    std::vector<std::string> commandStack;
    int commandIndex = 0;
};

Gui::Style LogListStyle(Engine::LogLevel type) {
    return {.textColor = LogMessage::GetLogMessageColor(type),
            .fontSize = 32,
            .padding = 1,
            .background = Engine::Color::Clear,
            .wordWrap = true};
}

std::string FullText(const LogMessage& log) { return log.message + "\n\n" + log.stackTrace; }

}  // namespace

void LogConsole::RegisterCommand(const std::string& command, CommandDelegate commandDelegate) {
    Commands::Get().consoleCommandDelegates[command].push_back(std::move(commandDelegate));
}

void LogConsole::ExecuteCommand(const std::string& line) {
    Commands& commands = Commands::Get();
    Engine::Log::Info("Command: " + line);
    commands.commandStack.push_back(line);
    const std::vector<std::string> words = Engine::Utf8::Split(line, " ");
    // The first word picks the delegates, and "give gold 5" hands them {"gold", "5"}. An unknown
    // word is still logged and kept in the history.
    const auto registered = commands.consoleCommandDelegates.find(words.front());
    if (registered == commands.consoleCommandDelegates.end()) return;

    std::string answer;
    // Runs on a copy, because a delegate may register another one for the same word, which could
    // move the vector during the loop.
    for (const CommandDelegate& run : std::vector(registered->second)) answer = run(std::span(words).subspan(1));
    Engine::Log::Info(answer);
}

void LogConsole::HandleLogCallback(const LogMessage& message) {
    if (logs.size() == MaxLogs) logs.pop_front();
    logs.push_back(message);
}

void LogConsole::OnGUI() {
    Gui::Row([this] {
        if (!Gui::Button("Clear Log")) return;
        logs.clear();
        selectedLog.reset();
    });
    Gui::ScrollView(logScrollPosition, [this] { DrawLogs(); });
    Gui::Row([this] { DrawSelectedLog(); });
    // Keys are taken before the text field is drawn, so that Return and the arrows act on the
    // command line first.
    if (Gui::IsFocused(CommandInput)) HandleKeys();
    Gui::Row([this] { DrawCommandLine(); });
}

void LogConsole::DrawLogs() {
    for (const LogMessage& log : logs) {
        // Keeps a copy, so the selected message can still be read and copied after the oldest logs
        // are dropped.
        if (Gui::Button(log.message, {}, LogListStyle(log.type))) selectedLog = log;
    }
}

void LogConsole::DrawSelectedLog() {
    const auto drawText = [this] {
        if (!selectedLog) return;
        const Engine::Color color = LogMessage::GetLogMessageColor(selectedLog->type);
        Gui::Label(FullText(*selectedLog), {}, {.textColor = color, .wordWrap = true});
    };
    Gui::ScrollView(stackTraceScrollPosition, drawText, {.height = Engine::Screen::Size().y / 4, .expand = true});
    if (Gui::Button("Copy") && selectedLog) Engine::Service<Engine::Shell>().SetClipboardText(FullText(*selectedLog));
}

void LogConsole::DrawCommandLine() {
    std::string typed = Gui::TextField(command, {.name = CommandInput});
    if (typed != command) {
        command = std::move(typed);
        // Editing a recalled line makes it a new one, and browsing starts from the newest again.
        Commands::Get().LeaveHistory();
    }
    if (!Gui::IsAnyControlFocused()) Gui::FocusControl(CommandInput);
    if (Gui::Button("OK")) SubmitCommand();
}

void LogConsole::HandleKeys() {
    if (Gui::TakeKey(Engine::KeyCode::Return)) SubmitCommand();
    if (Gui::TakeKey(Engine::KeyCode::UpArrow)) BrowseHistory(-1);
    if (Gui::TakeKey(Engine::KeyCode::DownArrow)) BrowseHistory(1);
}

void LogConsole::BrowseHistory(int step) {
    Commands& commands = Commands::Get();
    if (commands.commandStack.empty()) return;
    // With three lines the index rests at 3: up gives 2, then 1, then 0 and stays there, while
    // down stops at 2. An empty history has to return earlier, since the upper bound would be -1,
    // below the lower one.
    commands.commandIndex = std::clamp<int>(commands.commandIndex + step, 0, commands.commandStack.size() - 1);
    command = commands.commandStack[commands.commandIndex];
}

void LogConsole::SubmitCommand() {
    // The field is emptied before the command runs. Leaving the history comes afterwards, as the
    // new line has made the stack longer.
    if (!command.empty()) ExecuteCommand(std::exchange(command, {}));
    Commands::Get().LeaveHistory();
}

}  // namespace Kavo::Console
