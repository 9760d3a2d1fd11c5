/*
 * Answers the console's text commands. Each handler takes the words after the command and returns
 * the reply to show; the helpers at the top match the first word against an option and read the
 * second as its value. A request that is not understood, or that lacks what it needs, mostly ends
 * in the same hint, so callers can't tell the two apart from the reply.
 */
#include "game/console/runtime_game_settings.hpp"

#include "engine/text/format.hpp"
#include "framework/devconsole/developer_console.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"
#include "game/console/page_tools.hpp"

namespace Nestwell::Console::RuntimeGameSettings {
namespace {

constexpr const char* HelpHint = "try --help";

// Looks at the first word alone and compares it whole, so "--delete" does not match "--deleteall".
// The emptiness test guards arguments[0].
bool Says(Arguments arguments, std::string_view option) { return !arguments.empty() && arguments[0] == option; }

bool SaysWithValue(Arguments arguments, std::string_view option) {
    // Needs at least two words, which is what lets callers read arguments[1] unchecked.
    return arguments.size() > 1 && Says(arguments, option);
}

// Empty when the option is absent, has no value or has one that is no number. {"--show", "1"}
// gives 1, {"--show"} gives nothing.
std::optional<int> NumberAfter(Arguments arguments, std::string_view option) {
    return SaysWithValue(arguments, option) ? Engine::ParseInt(arguments[1]) : std::nullopt;
}

}  // namespace

std::string PrintHelp(Arguments) {
    return "help\n"
           "eckfmbp - 1000 credits\n"
           "preferences - preferences commands\n"
           "screenshot - screen shot commands\n"
           "achievements - screen shot commands\n"
           "stats - game client stats commands\n";
}

std::string AddCredits(Arguments) {
    // Without a running game no credits are added and the hint is the reply.
    if (!RunningPlayer()) return HelpHint;
    RunningPlayer()->AddCredits(1000, true);
    return "1000 Credits Added";
}

std::string HandlePreferencesCommands(Arguments arguments) {
    using Kavo::Platform::PreferenceStoreManager;
    if (Says(arguments, "--deleteall")) {
        PreferenceStoreManager::DeleteAll();
        return "Preferences all deleted";
    }
    // A "--delete" without a key fails this test and falls through to the hint, so nothing is
    // deleted.
    if (SaysWithValue(arguments, "--delete")) {
        PreferenceStoreManager::DeleteKey(arguments[1]);
        return "Preferences key deleted: " + arguments[1];
    }
    return Says(arguments, "--help") ? "--skip - skip tutorial" : HelpHint;
}

std::string HandlePlayerCommands(Arguments arguments) {
    // Saving needs a running player; without one the command falls through to the hint. Loading
    // goes through LocalPlayer::Instance() and does not ask for a running player.
    if (Says(arguments, "--save") && RunningPlayer()) {
        RunningPlayer()->Save();
        return "Savegame saved.";
    }
    if (SaysWithValue(arguments, "--load")) {
        LocalPlayer::Instance().Load();
        return "Savegame loaded.";
    }
    return HelpHint;
}

std::string HandleScreenshotCommands(Arguments arguments) {
    if (Says(arguments, "--size") && !NumberAfter(arguments, "--size")) return HelpHint;
    Kavo::General::Routine::WaitFrames(1, {});
    return "";
}

std::string HandleAchievementsCommands(Arguments) { return HelpHint; }

std::string HandleStatsCommands(Arguments arguments) {
    const std::optional<int> show = NumberAfter(arguments, "--show");
    const auto console = Kavo::Console::DeveloperConsole::Instance();
    // Tests whether there is a number, not its value, because 0 is a valid answer that turns the
    // display off. "--show 0" hides the stats, "--show 1" or any other non-zero number shows them.
    if (!show || !console) return HelpHint;
    console->ShowStats(*show != 0);
    return "stats display enabled: " + Engine::FormatBool(*show != 0);
}

}  // namespace Nestwell::Console::RuntimeGameSettings
