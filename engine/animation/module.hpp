/*
 * Declares the call that registers the animation types with an application.
 */
#pragma once

namespace Engine {

class Application;

void RegisterAnimation(Application& application);

}  // namespace Engine
