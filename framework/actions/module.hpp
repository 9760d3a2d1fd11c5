#pragma once

namespace Engine {
class Application;
}

namespace Kavo {

// Adds the library of generic actions.
void RegisterActions(Engine::Application& application);

}  // namespace Kavo
