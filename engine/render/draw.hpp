#pragma once

#include <span>

#include "engine/math/ray.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/program.hpp"

namespace Engine {

// How the world is seen during one pass.
struct View {
    Matrix4 worldToCamera;
    Matrix4 projection;
    Matrix4 cameraToWorld = Inverse(worldToCamera);

    Matrix4 ViewProjection() const { return projection * worldToCamera; }
    bool IsOrthographic() const { return projection[2][3] == 0; }
    Vector3 Eye() const { return cameraToWorld[3]; }
    // The point of the camera's space that is seen at x and y, from 0 to 1 across the picture, and z in front.
    Vector3 Unproject(Vector3 viewportPoint) const;
    Ray RayThrough(Vector2 viewportPoint, float startDepth) const;
    float DepthOf(Vector3 point) const { return MultiplyPoint(worldToCamera, point).z; }
    // The share of the picture's height that one unit covers at that point.
    float ScaleAt(Vector3 point) const;
};

// Where a draw comes among those that blend: by layer, by order, and then the farthest first.
struct SortKey {
    int layer = 0;
    int order = 0;
    float depth = 0;
};

// One sub-mesh to be drawn. What it points at must last until the pass has ended.
struct Draw {
    Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4 placement;
    // From the mesh's space to the world. They take the placement's part.
    std::span<const MatrixRows> bones;
    // These two come before the material's own.
    Handle<Texture> texture;
    const PropertyBlock* properties = nullptr;
    RenderState state = material->State();
    bool receivesShadows = false;
    // Drawn by a mesh's far version, so small that its pictures' largest level goes unseen.
    bool isSmall = false;
    SortKey sortKey;
    // Draws with the material's values in place of the material's own shader.
    Shader* replacement = nullptr;
};

// Keeps only the draws of the shader's own render type, opaque or blended, and has it draw them.
void ReplaceShader(std::vector<Draw>& draws, Shader& shader);

// Returns the number of opaque draws, which come first.
std::size_t SortDraws(std::vector<Draw>& draws);

}  // namespace Engine
