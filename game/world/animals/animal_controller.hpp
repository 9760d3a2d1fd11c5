#pragma once

#include "game/model/fwd.hpp"
#include "game/world/agents/agent.hpp"

namespace Nestwell::GameLogic::Animals {

// Binds a spawned guest's record to its agent. What needs the agent does nothing once that is gone.
class AnimalController final : public Agent::AbstractAgentController,
                               public std::enable_shared_from_this<AnimalController> {
public:
    // Also links the record and the agent back to it.
    static std::shared_ptr<AnimalController> Create(std::shared_ptr<AnimalRecord> record,
                                                    Engine::Handle<AbstractAnimalAgent> agent);

    std::shared_ptr<AnimalRecord> GetAnimalRecord() const;
    Engine::Handle<AbstractAnimalAgent> AnimalAgent() const;

    Engine::Handle<MinigameRuntime> CurrentMinigameRuntime() const override { return minigame; }
    void SetCurrentMinigameRuntime(Engine::Handle<MinigameRuntime> runtime) override { minigame = runtime; }

    bool IsInteractable() const;
    void SetInteractable(bool value);

    void GiveTreat(const std::shared_ptr<ItemRecord>& treatItem);
    void React();
    // A present for the local player. It is not saved here.
    void DropItem(Engine::Handle<ItemSettings> itemSettings);
    void DropRandomItem();
    // Shows the points over the animal.
    void OnAddRemoveSatisfaction(int points);

private:
    AnimalController(std::shared_ptr<AnimalRecord> record, Engine::Handle<AbstractAnimalAgent> agent);

    Engine::Handle<MinigameRuntime> minigame;
};

}  // namespace Nestwell::GameLogic::Animals
