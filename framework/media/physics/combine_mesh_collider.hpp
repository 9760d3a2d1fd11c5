#pragma once

#include "engine/physics/mesh_collider.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::Physics {

// As it wakes, one mesh collider on its object takes the place of those at and below it.
class CombineMeshCollider : public General::CachedComponent {
public:
    static void Describe(Engine::Type<CombineMeshCollider>& type);

    void Awake() override;
    void OnDestroy() override;

    bool smoothSphereCollisions = false;

private:
    // From the part's coordinates to this object's.
    Engine::Matrix4 PlacementOf(const Engine::Component& part) const;

    Engine::Handle<Engine::MeshCollider> combined;
    Engine::Handle<Engine::Mesh> mesh;
};

}  // namespace Kavo::Physics
