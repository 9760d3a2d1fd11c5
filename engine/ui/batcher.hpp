#pragma once

#include <optional>
#include <vector>

#include "engine/math/matrix.hpp"
#include "engine/render/batch.hpp"
#include "engine/ui/mesh_builder.hpp"

namespace Engine {

// How a graphic's mesh appears on its canvas.
struct Placement {
    Matrix4 toCanvas;
    float alpha = 1;
    // In the canvas's space.
    std::optional<Rect> clip;

    bool operator==(const Placement&) const = default;
};

// Merges meshes, given from back to front, into as few draws as leave the picture the same: a mesh joins an earlier
// batch of its texture and material when it overlaps nothing that is drawn in between.
class Batcher {
public:
    void Add(const MeshBuilder& mesh, const Placement& placement, const Batch& batch);
    // One sub-mesh for each batch.
    std::vector<Batch> WriteTo(Mesh& mesh) &&;

private:
    struct Group {
        Batch batch;
        std::vector<Rect> areas;
        std::vector<int> indices;
    };

    Group& GroupFor(const Batch& batch, const Rect& area);

    MeshBuilder placed;
    std::vector<Group> groups;
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
};

}  // namespace Engine
