#pragma once

#include "engine/core/handle.hpp"
#include "game/world/fwd.hpp"

namespace Nestwell::GameLogic::Minigames {

// What a minigame runs on: the controller of an enclosure or of an animal.
class IMinigameTarget {
public:
    virtual ~IMinigameTarget() = default;

    virtual Engine::Handle<MinigameRuntime> CurrentMinigameRuntime() const = 0;
    virtual void SetCurrentMinigameRuntime(Engine::Handle<MinigameRuntime> runtime) = 0;
};

class IMinigameResult {
public:
    virtual ~IMinigameResult() = default;
};

}  // namespace Nestwell::GameLogic::Minigames
