/*
 * Declares the function that registers rendering with an application, passed by reference.
 */
#pragma once

namespace Engine {

class Application;

void RegisterRender(Application& application);

}  // namespace Engine
