/*
 * Describes the leaderboard's ids to the type system and chooses the id to use for a service.
 */
#include "framework/platform/social/leaderboard.hpp"

#include "engine/core/log.hpp"

namespace Kavo::Platform::Social {

void Leaderboard::Describe(Engine::Type<Leaderboard>& type) {
    type.Field("id", &Leaderboard::id)
        .Field("gameCenterId", &Leaderboard::gameCenterId)
        .Field("gameCircleId", &Leaderboard::gameCircleId)
        .Field("gameServicesId", &Leaderboard::gameServicesId);
}

// With the id "main" and an empty gameCircleId, GameCircleId() logs a warning and gives "main",
// again on each call. The reference is to a member, so it must not outlive the leaderboard.
const std::string& Leaderboard::OrDefault(const std::string& serviceId, std::string_view name) const {
    if (!serviceId.empty()) return serviceId;
    Engine::Log::Warning(fmt::format("No {} defined for leaderboard, using default Id instead", name));
    return id;
}

}  // namespace Kavo::Platform::Social
