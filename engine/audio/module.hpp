/*
 * Declares the call that adds audio to an application.
 */
#pragma once

namespace Engine {

class Application;

void RegisterAudio(Application& application);

}  // namespace Engine
