#pragma once

#include <string_view>

#include "engine/time/date_time.hpp"

namespace Kavo::Platform::NTPHelper {

// The device's own local time: no server is asked.
inline Engine::DateTime GetNetworkTime(std::string_view /*ntpServer*/) { return Engine::DateTime::Now(); }

// Of the low 32 bits.
constexpr std::uint32_t SwapEndianness(std::uint64_t x) { return __builtin_bswap32(static_cast<std::uint32_t>(x)); }

}  // namespace Kavo::Platform::NTPHelper
