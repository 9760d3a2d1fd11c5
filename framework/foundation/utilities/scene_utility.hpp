#pragma once

#include <string>

#include "engine/scene/scenes.hpp"

// Loads one scene at a time.
namespace Kavo::Utilities::SceneUtility {

// During another load this only warns, and never calls back. `emptyScene` has no effect.
void LoadScene(std::string sceneName, Engine::Callback<void(const std::string&)> onCompleted = {}, int emptyScene = 1,
               bool additive = false);

bool IsCurrentlyLoading();
// Null, and 0, when there is no load.
std::shared_ptr<Engine::SceneOperation> LoadOperation();
float LoadingProgress();

// Both pass the scene's name.
Engine::Multicast<const std::string&>& OnStartLoadLevel();
Engine::Multicast<const std::string&>& OnFinishedLoadLevel();

}  // namespace Kavo::Utilities::SceneUtility
