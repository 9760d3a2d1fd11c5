#pragma once

#include "engine/scene/scene_object.hpp"

namespace Engine {

namespace Gltf {
struct File;
}

// The template, then the clips, the meshes, the materials and the textures. The template's root has `name`, and the
// file's nodes are below it. The mesh of a node "XFar" beside a node "X" becomes the far version of X's mesh.
std::vector<Handle<Object>> BuildModel(Gltf::File file, const std::string& name);

}  // namespace Engine
