#pragma once

#include "engine/navigation/baked_mesh.hpp"
#include "engine/navigation/scenery.hpp"

namespace Engine {

enum class OffMeshLinkType { TwoWay, OneWay };

// The ends are in the order in which the agent passes them.
struct OffMeshLinkData {
    bool valid = false;
    bool activated = false;
    Handle<OffMeshLink> link;
    OffMeshLinkType linkType = OffMeshLinkType::TwoWay;
    Vector3 startPosition;
    Vector3 endPosition;
};

// Walks its object over the navigation mesh. It stands at the nearest point of the mesh that is within its own height,
// and is off the mesh without one, or while it is disabled. Every call is safe then, and every answer is up to date.
class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);

    bool IsOnNavMesh();
    // Where it stands. Its object is there too, unless `updatePosition` is off.
    Vector3 Position();
    Vector3 Velocity() const { return velocity; }
    // What it is speeding up or slowing down to.
    Vector3 DesiredVelocity();

    // Ends its path. False when the place is off the mesh.
    bool Warp(Vector3 point);
    // Stays on the mesh and keeps its path.
    void Move(Vector3 offset);

    // The path is planned at once. Off the mesh it is pending, with an endless remaining distance, until there is
    // ground.
    bool SetDestination(Vector3 point);
    // Takes the way that the corners take, cutting across where the ground allows. False for an empty path.
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    // Where its path ends; without one, where it stands.
    Vector3 Destination();
    NavMeshPath Path();
    // Until it has reached the very end of a complete path.
    bool HasPath();
    bool IsPathPending();
    NavMeshPathStatus PathStatus();
    float RemainingDistance();
    // Costs, areas or links have changed since the path was planned. `autoRepath` mends that in the next step.
    bool IsPathStale() { return HasPath() && isStale; }

    NavMeshPath CalculatePath(Vector3 target);
    std::optional<NavMeshHit> FindClosestEdge();
    // None when the straight way is clear.
    std::optional<NavMeshHit> Raycast(Vector3 target);
    // It is a hit when the path ends sooner, or enters an area outside the mask.
    NavMeshHit SamplePathPosition(int mask, float maxDistance);

    void SetAreaMask(int mask);
    // The mesh's, until it is given one of its own.
    float GetAreaCost(int area) const;
    void SetAreaCost(int area, float cost);

    bool IsOnOffMeshLink() const { return crossing.valid; }
    OffMeshLinkData CurrentOffMeshLinkData() const;
    void ActivateCurrentOffMeshLink(bool activated);
    // Puts it at the link's far end. Without `autoTraverseOffMeshLink` it waits on the link for this.
    void CompleteOffMeshLink();

    float radius = 0.5f;
    float height = 2;
    // How far above the ground its object is.
    float baseOffset = 0;
    float speed = 3.5f;
    // In degrees a second.
    float angularSpeed = 120;
    float acceleration = 8;
    float stoppingDistance = 0;
    // It gives way only to agents with the same or a lower number.
    int avoidancePriority = 50;
    bool autoBraking = true;
    bool autoRepath = true;
    bool autoTraverseOffMeshLink = true;
    bool updatePosition = true;
    bool updateRotation = true;
    // It halts, but keeps its path.
    bool isStopped = false;

private:
    friend class NavigationWorld;
    using Corridor = BakedMesh::Corridor;

    void OnEnable() override;
    void OnDisable() override;

    void CatchUp();
    void PlaceAt(Vector3 point);
    void Plan();
    void MarkPathStale() { isStale = true; }
    AreaFilter Filter() const;

    Mover BeginStep();
    void Step(const Avoidance& avoidance, std::size_t index, float deltaTime);
    void Walk(Vector3 wanted, float deltaTime);
    void Slide(Vector3 offset);
    void EnterLink(BakedMesh::Corner corner);
    void Cross(float deltaTime);
    const BakedMesh::Corner& NextCorner() const;
    float DistanceToEnd() const;
    Vector3 WantedVelocity() const;
    void Show();
    void Turn(float deltaTime);

    int areaMask = AllAreas;
    std::array<std::optional<float>, AreaCount> ownCosts;

    // None while it is off the mesh. On a link, it starts at the far end.
    std::optional<Corridor> corridor;
    unsigned meshVersion = 0;
    std::optional<Vector3> goal;
    NavMeshPathStatus status = NavMeshPathStatus::Complete;
    bool isStale = false;
    OffMeshLinkData crossing;

    Vector3 position;
    // Where its object was last seen, to tell when someone else has moved it.
    std::optional<Vector3> shownAt;
    Vector3 velocity;
    std::optional<Vector3> dodge;
};

}  // namespace Engine
