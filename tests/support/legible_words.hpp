#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.hpp"
#include "engine/ui/graphic.hpp"

namespace Testing {

// Why a player could not read the words shown below `screen`, one line for each: words that reach out of the window,
// and words of which a good part lies under the opaque pixels of a graphic drawn after them, anywhere on the screen,
// that is not a background of theirs, as a button is to its name. Graphics for which `isAside` holds hide nothing.
std::vector<std::string> IllegibleWords(const Engine::SceneObject& screen,
                                        const std::function<bool(const Engine::Graphic&)>& isAside = {});

}  // namespace Testing
