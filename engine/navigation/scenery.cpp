/*
 * Turns scene objects into the input of a bake and lets moving obstacles report themselves.
 * Sources register with NavigationWorld while enabled, and a rebake calls AddTo on each: surfaces
 * add triangles, links add a pair of points, settings replace the agent's measures. Obstacles stay
 * out of the bake and are observed at each step instead.
 */
#include "engine/navigation/scenery.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation_world.hpp"
#include "engine/physics/sane.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Engine {
namespace {

void AddTriangles(const Mesh& mesh, const Matrix4& placement, int area, BakeInput& input) {
    const std::vector<int> corners = mesh.Triangles();
    // A negative corner becomes a huge unsigned number, so one comparison covers both ends of the
    // range. A single bad corner leaves the whole mesh out.
    const auto exists = [&](int corner) { return static_cast<std::size_t>(corner) < mesh.Vertices().size(); };
    if (!std::ranges::all_of(corners, exists)) return;

    const auto placed = [&](std::size_t i) { return MultiplyPoint(placement, mesh.Vertices()[corners[i]]); };
    const bool isMirrored = glm::determinant(placement) < 0;
    // One or two corners left over at the end make no triangle and are ignored.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        input.triangles.push_back({placed(i), placed(i + 1), placed(i + 2), area});
        // Mirroring reverses the winding, which would turn the face over; swapping two corners
        // turns it back.
        if (isMirrored) std::swap(input.triangles.back().b, input.triangles.back().c);
    }
}

void AddMeshes(const SceneObject& object, int area, BakeInput& input) {
    const Handle<MeshHolder> holder = object.GetComponent<MeshHolder>();
    if (holder && holder->SharedMesh()) {
        AddTriangles(*holder->SharedMesh(), object.GetTransform().LocalToWorld(), area, input);
    }
    for (const auto& child : object.Children()) {
        // A child set apart is skipped with everything below it, and a nested surface adds its own
        // branch through its own AddTo. The object that the walk starts from is not tested, or a
        // surface would exclude itself.
        const bool isApart = child->GetComponent<NavMeshSurface>() || child->GetComponent<NavMeshAgent>() ||
                             child->GetComponent<NavMeshObstacle>();
        if (child->IsActiveInHierarchy() && !isApart) AddMeshes(*child, area, input);
    }
}

}  // namespace

void NavMeshSource::Describe(Type<NavMeshSource>& type) { type.Base<Component>(); }
void NavMeshSource::OnEnable() { Service<NavigationWorld>().Add(this); }
void NavMeshSource::OnDisable() { Service<NavigationWorld>().Remove(this); }

void NavMeshSettings::Describe(Type<NavMeshSettings>& type) {
    type.Base<NavMeshSource>()
        .Field("agentRadius", &NavMeshSettings::agentRadius)
        .Field("agentHeight", &NavMeshSettings::agentHeight)
        .Field("maxSlope", &NavMeshSettings::maxSlope)
        .Field("stepHeight", &NavMeshSettings::stepHeight);
}

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
    type.Base<NavMeshSource>().Field("walkable", &NavMeshSurface::walkable).Field("area", &NavMeshSurface::area);
}

void NavMeshSurface::AddTo(BakeInput& input) const {
    AddMeshes(GetSceneObject(), walkable ? area : BakeInput::NotWalkable, input);
}

void OffMeshLink::Describe(Type<OffMeshLink>& type) {
    type.Base<NavMeshSource>()
        .Field("end", &OffMeshLink::end, Required)
        .Field("biDirectional", &OffMeshLink::biDirectional)
        .Field("area", &OffMeshLink::area)
        .Field("activated", &OffMeshLink::activated);
}

void OffMeshLink::AddTo(BakeInput& input) const {
    const Vector3 start = GetTransform().Position();
    // A link without an end still goes in, from its start to its start, because NavigationWorld
    // counts it too and the indices must agree.
    input.links.push_back({start, end ? end->Position() : start, area, biDirectional});
}

void OffMeshLink::SetActivated(bool value) {
    // Opening or closing a link needs no new bake, and setting the same value again does nothing.
    if (std::exchange(activated, value) != value) Service<NavigationWorld>().RefreshLinks();
}

void NavMeshObstacle::Describe(Type<NavMeshObstacle>& type) {
    type.Base<Component>().Field("radius", &NavMeshObstacle::radius).Field("height", &NavMeshObstacle::height);
}

Mover NavMeshObstacle::Observe(float deltaTime) {
    const Vector3 position = Sane::Value(GetTransform().Position());
    // The first call has no earlier position and gives zero velocity. Moving 0.5 in 0.1 seconds
    // gives 5. The time must be above zero, which NavigationWorld::Step checks first.
    const Vector3 velocity = Sane::Value((position - lastPosition.value_or(position)) / deltaTime);
    lastPosition = position;
    return {position, Sane::Size(radius), Sane::Size(height), velocity, velocity};
}

void NavMeshObstacle::OnEnable() {
    // Forgets the old place, so that a move made while disabled does not count as speed.
    lastPosition.reset();
    Service<NavigationWorld>().obstacles.push_back(this);
}

void NavMeshObstacle::OnDisable() { std::erase(Service<NavigationWorld>().obstacles, this); }

}  // namespace Engine
