#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A version 4 GUID: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
// It does not come from the game's generator, or a repeated seed would repeat the GUIDs of a saved game.
std::string NewGuid();

// A GUID of the same form that depends only on the name: its MD5 digest, marked as version 3.
// Saved games depend on these, so it must never change.
std::string GuidFromName(std::string_view name);

}  // namespace Engine
