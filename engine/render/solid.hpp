#pragma once

#include "engine/render/mesh.hpp"

namespace Engine {

class MeshRenderer;

// One opaque sub-mesh that is not skinned, as it stands now: what shadows fall from and onto.
// Two are equal as long as nothing about it has changed.
struct Solid {
    Handle<MeshRenderer> renderer;
    Handle<Mesh> mesh;
    int subMesh = 0;
    unsigned revision = 0;
    Matrix4 placement;
    Bounds bounds;

    bool operator==(const Solid&) const = default;
};

// Those of all enabled renderers.
std::vector<Solid> FindSolids();

}  // namespace Engine
