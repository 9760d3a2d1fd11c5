#pragma once

#include <vector>

#include "engine/core/object.hpp"

namespace Engine {

class Content;

// Applies the rules of the field marks to these objects and to everything they hold or refer to.
// A broken rule is a mistake of the content, or only a warning in the log where the mark says so.
void Verify(const std::vector<Handle<Object>>& objects, Content& content);

}  // namespace Engine
