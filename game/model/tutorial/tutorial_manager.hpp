#pragma once

#include "framework/foundation/singleton/singleton.hpp"
#include "game/model/tutorial/tutorial_behaviour.hpp"

namespace Nestwell::GameLogic::Tutorial {

// Starts the scene's tutorials when a game is loaded, and stops them when it is shut down.
class TutorialManager final : public Kavo::Singleton::AbstractSingleton<TutorialManager> {
public:
    // Of two behaviours with one asset, only the first runs.
    static void Initialize(IPlayer& player);
    static void Shutdown();

    static Engine::Handle<TutorialRuntime> TryGetTutorialRuntime(const std::shared_ptr<TutorialRecord>& record);
    // Whether a tutorial is away from `Over`, the state in which it rests until it has something to teach.
    static bool IsTeaching();

private:
    std::vector<std::shared_ptr<TutorialController>> tutorialControllers;
};

}  // namespace Nestwell::GameLogic::Tutorial
