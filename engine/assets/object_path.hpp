#pragma once

#include "engine/assets/content_reader.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

// The object that a path in content means, seen from `start`; reports a mistake when there is none.
// "." and ".." step exactly, and "/" starts at the top of the file. Any other path is the nearest object whose own
// path ends like that: first among the children, then anywhere below `start`, then below each ancestor in turn.
Handle<SceneObject> ResolveObjectPath(SceneObject& start, std::string_view path, const ContentNode& where,
                                      ContentReader& reader);

// The object itself if a handle of this kind can hold it, else its first component that fits.
Handle<Object> AcceptedPart(Object& object, const ValueInfo& handle);

}  // namespace Engine
