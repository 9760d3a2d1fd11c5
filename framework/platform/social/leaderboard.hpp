#pragma once

#include <string>

#include "engine/core/type.hpp"

namespace Kavo::Platform::Social {

class Leaderboard {
public:
    static void Describe(Engine::Type<Leaderboard>& type);

    const std::string& Id() const { return id; }
    // Each warns and gives Id when the service has no id of its own.
    const std::string& GameCenterId() const { return OrDefault(gameCenterId, "GameCenterId"); }
    const std::string& GameCircleId() const { return OrDefault(gameCircleId, "GameCircleId"); }
    const std::string& GameServicesId() const { return OrDefault(gameServicesId, "GameServicesId"); }

private:
    const std::string& OrDefault(const std::string& serviceId, std::string_view name) const;

    std::string id;
    std::string gameCenterId;
    std::string gameCircleId;
    std::string gameServicesId;
};

}  // namespace Kavo::Platform::Social
