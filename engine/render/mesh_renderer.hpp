#pragma once

#include "engine/render/renderer.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {

// Gives its object a shape.
class MeshHolder : public Component {
public:
    static void Describe(Type<MeshHolder>& type);

    Handle<Mesh> SharedMesh() const { return mesh; }
    void SetSharedMesh(Handle<Mesh> value) { mesh = value; }

private:
    Handle<Mesh> mesh;
};

// Draws the mesh of its object's MeshHolder.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    // Null when there is nothing to draw.
    Mesh* GetMesh() const;
    // Whether that sub-mesh hides what is behind it.
    bool IsOpaque(int subMesh) const;

    Bounds GetBounds() const override;
    void AddDraws(const View& view, std::vector<Draw>& draws) override;

private:
    mutable Handle<MeshHolder> holder;
};

// Draws a mesh whose vertices follow bones. With no bones, the mesh follows the object.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    Handle<Mesh> SharedMesh() const { return mesh; }
    void SetSharedMesh(Handle<Mesh> value) { mesh = value; }
    // One for each bind pose of the mesh.
    const std::vector<Handle<Transform>>& Bones() const { return bones; }
    void SetBones(std::vector<Handle<Transform>> value) { bones = std::move(value); }
    Handle<Transform> RootBone() const { return bones.empty() ? nullptr : bones[0]; }

    // Around the present pose.
    Bounds GetBounds() const override;
    void AddDraws(const View& view, std::vector<Draw>& draws) override;

private:
    bool IsSkinned() const { return !bones.empty() && !mesh->Data().bindPoses.empty(); }
    Matrix4 BoneToWorld(std::size_t bone) const;

    Handle<Mesh> mesh;
    std::vector<Handle<Transform>> bones;
    std::vector<MatrixRows> pose;
};

}  // namespace Engine
