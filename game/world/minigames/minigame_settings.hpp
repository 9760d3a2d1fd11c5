#pragma once

#include "framework/foundation/database/object_database.hpp"
#include "framework/statemachine/controller.hpp"
#include "game/world/fwd.hpp"

namespace Engine {
class Sprite;
}

namespace Nestwell::GameLogic::Minigames {

// A minigame as the designers describe it. Its running copy keeps the id.
class MinigameSettings final : public Kavo::StateMachine::StateMachineController {
public:
    static void Describe(Engine::Type<MinigameSettings>& type);

    const std::string& Id() const override { return id; }
    Kavo::StateMachine::GraphClasses Classes() const override;

    Engine::Handle<Engine::Sprite> Image() const { return image; }
    Engine::Handle<MinigameStatemachine> GetMinigameStatemachine() const;

private:
    std::string id;
    Engine::Handle<Engine::Sprite> image;
};

class MinigameDatabase final : public Kavo::Database::AbstractGenericObjectDatabase<MinigameSettings> {
public:
    static void Describe(Engine::Type<MinigameDatabase>& type);

    // What a tap on an enclosure starts. Empty when no database is registered.
    static Engine::Handle<MinigameSettings> EnclosureMinigame();

private:
    Engine::Handle<MinigameSettings> enclosureMinigame;
};

}  // namespace Nestwell::GameLogic::Minigames
