/*
 * Takes a fresh snapshot of every opaque sub-mesh of the enabled mesh renderers, in the order of
 * the Stage.
 */
#include "engine/render/solid.hpp"

#include "engine/core/application.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/stage.hpp"

namespace Engine {

std::vector<Solid> FindSolids() {
    std::vector<Solid> solids;
    for (Renderer* any : Service<Stage>().renderers) {
        auto* renderer = dynamic_cast<MeshRenderer*>(any);
        Mesh* mesh = renderer ? renderer->GetMesh() : nullptr;
        for (int subMesh = 0; mesh && subMesh < mesh->SubMeshCount(); ++subMesh) {
            if (!renderer->IsOpaque(subMesh)) continue;
            // The revision is stored beside the handle because an edited mesh keeps its handle,
            // and comparing handles alone would miss the edit.
            solids.push_back({renderer, mesh, subMesh, mesh->Revision(), renderer->GetTransform().LocalToWorld(),
                              renderer->GetBounds()});
        }
    }
    return solids;
}

}  // namespace Engine
