/*
 * Tells an unreachable network from a carrier or local one.
 */
#pragma once

namespace Engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

}  // namespace Engine
