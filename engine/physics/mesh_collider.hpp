#pragma once

#include "engine/physics/collider.hpp"

namespace Engine {

class Mesh;

// Takes the mesh as it is when the collider is enabled or given another one. On a body that is not kinematic it
// collides as its convex hull.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    // With none, that of the object's MeshHolder.
    Handle<Mesh> sharedMesh;
    bool convex = false;
    // Spheres roll over the edges between triangles without a knock.
    bool smoothSphereCollisions = false;

    Handle<Mesh> UsedMesh() const;
    bool SmoothsSpheres() const override { return smoothSphereCollisions; }

private:
    Outline Measure(Vector3 scale) const override;
    Shape Build(Vector3 scale) const override;
    Vector2 TextureCoordAt(const SurfaceHit& hit) const override;
};

}  // namespace Engine
