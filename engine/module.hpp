#pragma once

namespace Engine {

class Application;

// Adds the engine's types and importers, and starts the services that must be there from the first frame.
void Register(Application& application);

}  // namespace Engine
