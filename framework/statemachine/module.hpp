#pragma once

namespace Engine {
class Application;
}

namespace Kavo {

// Adds the scene-object machine and the generic conditions.
void RegisterStateMachine(Engine::Application& application);

}  // namespace Kavo
