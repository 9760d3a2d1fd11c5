#pragma once

#include "engine/core/data_asset.hpp"
#include "engine/render/model_clip.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

namespace Gltf {
struct File;
}

// The clips of a model file. A field of this type takes the file's path.
class Model : public DataAsset {
public:
    static void Describe(Type<Model>& type);

    // Null when there is none of that name.
    const ModelClip* FindClip(std::string_view name) const;

    std::vector<ModelClip> clips;
};

// The template, then the Model, the meshes, the materials and the textures. The template's root has `name`, and the
// file's nodes are below it. The mesh of a node "XFar" beside a node "X" becomes the far version of X's mesh.
std::vector<Handle<Object>> BuildModel(Gltf::File file, const std::string& name);

}  // namespace Engine
