#pragma once

#include <string>

namespace Engine {

// A version 4 GUID: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
// It does not come from the game's generator, or a repeated seed would repeat the GUIDs of a saved game.
std::string NewGuid();

}  // namespace Engine
