#pragma once

#include <span>
#include <string>

// The game's commands for the console's command line. None is registered, which keeps the cheats out of reach.
namespace Nestwell::Console::RuntimeGameSettings {

using Arguments = std::span<const std::string>;

// The place for a build that wants them to call LogConsole::RegisterCommand.
inline void Initialize() {}

std::string PrintHelp(Arguments arguments);
std::string AddCredits(Arguments arguments);
std::string HandlePreferencesCommands(Arguments arguments);
std::string HandlePlayerCommands(Arguments arguments);
// Takes no picture.
std::string HandleScreenshotCommands(Arguments arguments);
std::string HandleAchievementsCommands(Arguments arguments);
std::string HandleStatsCommands(Arguments arguments);

}  // namespace Nestwell::Console::RuntimeGameSettings
