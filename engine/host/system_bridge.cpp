/*
 * Gives the desktop's answers: the current culture's name with underscores for hyphens, and the
 * short name the program was started by.
 */
#include "engine/host/system_bridge.hpp"

#include <cerrno>

#include "engine/text/culture.hpp"
#include "engine/text/utf8.hpp"

namespace Engine {

std::string SystemBridge::DefaultLocale() const { return Utf8::Replace(Culture::Current().Name(), "-", "_"); }

std::string SystemBridge::PackageName() const { return program_invocation_short_name; }

}  // namespace Engine
