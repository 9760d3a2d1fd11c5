#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/render/encoded_picture.hpp"
#include "engine/render/mesh_data.hpp"
#include "engine/render/model_clip.hpp"

// Reads binary glTF 2.0 into the engine's conventions: left-handed (x is negated), sRGB colours, v running upwards.
namespace Engine::Gltf {

struct Texture {
    std::shared_ptr<EncodedPicture> picture;
    bool repeats = true;
};

struct Material {
    std::string name;
    Color color = Color::White;
    Color emission = Color::Black;
    std::optional<int> texture;
    float roughness = 1;
    float cutoff = 0;
    bool blended = false;
    bool doubleSided = false;
    bool unlit = false;
};

struct Shape {
    MeshData mesh;
    // One for each sub-mesh.
    std::vector<int> materials;
    // Nodes, one for each bind pose.
    std::vector<int> bones;
};

struct Node {
    std::string name;
    // Always earlier in the list.
    std::optional<int> parent;
    TrsParts placement;
    std::optional<int> shape;
};

// Every index in it is valid.
struct File {
    std::vector<Texture> textures;
    std::vector<Material> materials;
    std::vector<Shape> shapes;
    std::vector<Node> nodes;
    std::vector<ModelClip> clips;
};

// Throws std::runtime_error saying what is wrong with the file, which pictures name by its path. Never opens another
// file.
File Read(std::span<const std::uint8_t> bytes, const std::string& path);

}  // namespace Engine::Gltf
