#pragma once

#include <memory>

#include "game/world/fwd.hpp"

namespace Nestwell::GameLogic::Minigames {

// What a minigame runs on: the controller of an enclosure or of an animal.
class IMinigameTarget {
public:
    virtual ~IMinigameTarget() = default;

    virtual std::shared_ptr<MinigameRuntime> CurrentMinigameRuntime() const = 0;
    virtual void SetCurrentMinigameRuntime(const std::shared_ptr<MinigameRuntime>& runtime) = 0;
};

class IMinigameResult {
public:
    virtual ~IMinigameResult() = default;
};

}  // namespace Nestwell::GameLogic::Minigames
