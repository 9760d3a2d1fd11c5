/*
 * Two kinds of pooled challenge, each of which resets itself on its return to the pool, so that no
 * id or score reaches the next user.
 */
#pragma once

#include <string>

#include "framework/foundation/pooling/object_pool.hpp"

namespace Kavo::Platform::Social {

class IChallenge : public Pooling::IPoolObject {};

struct AchievementChallenge final : IChallenge {
    void OnReturnedToPool() override { *this = {}; }

    std::string AchievementId;
};

struct LeaderboardChallenge final : IChallenge {
    void OnReturnedToPool() override { *this = {}; }

    std::string LeaderboardId;
    int Score = 0;
};

}  // namespace Kavo::Platform::Social
