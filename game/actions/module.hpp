#pragma once

namespace Engine {
class Application;
}

namespace Nestwell {

// Adds what the graphs of minigames, tutorials and buildings can do and ask.
void RegisterGameActions(Engine::Application& application);

}  // namespace Nestwell
