#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/matrix.hpp"

namespace Engine {

inline constexpr int MaxBones = 64;

struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vector4 weights{1, 0, 0, 0};
};

// The front of a triangle is the side from which its corners run clockwise. A list of vertex attributes may be
// shorter than `vertices`: the rest face up, are white, and lie at the texture's bottom left.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<BoneWeights> boneWeights;
    // For each bone, from the mesh's space to the bone's.
    std::vector<Matrix4> bindPoses;
    // One list of triangle corners for each material.
    std::vector<std::vector<int>> subMeshes;

    // These are one unit across and centred on the origin. The quad faces the negative z axis, the plane up.
    static MeshData Quad();
    static MeshData Plane();
    static MeshData Cube();
    static MeshData Sphere();

    bool HasVertices(const std::vector<int>& corners) const;
    void RecalculateNormals();
};

}  // namespace Engine
