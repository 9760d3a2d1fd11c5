/*
 * Keeps an agent on the baked mesh and walks it along a corridor towards its goal. Calls that need
 * the mesh go through IsOnNavMesh, whose CatchUp finds the agent's place again if its object or
 * the mesh has changed. Plan builds the corridor, Step uses it up by walking or by crossing a
 * link, and Show then copies the position to the object. On foot the position equals the
 * corridor's start; on a link it trails behind, as the corridor already begins at the far end.
 */
#include "engine/navigation/nav_mesh_agent.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/navigation/navigation_world.hpp"
#include "engine/physics/sane.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

// A corner that is nearer than this has been reached.
constexpr float CloseEnough = 0.01f;

NavigationWorld& World() { return Service<NavigationWorld>(); }
Vector3 Level(Vector3 vector) { return ProjectOnPlane(vector, Axis::Up); }

NavMeshPath PathThrough(const BakedMesh::Corridor& corridor, NavMeshPathStatus status) {
    NavMeshPath path{.status = status};
    if (status == NavMeshPathStatus::Invalid) return path;
    for (const BakedMesh::Corner& corner : corridor.corners) path.corners.push_back(corner.position);
    return path;
}

}  // namespace

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Base<Component>()
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("avoidancePriority", &NavMeshAgent::avoidancePriority)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("autoRepath", &NavMeshAgent::autoRepath)
        .Field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation);
}

void NavMeshAgent::OnEnable() { World().agents.push_back(this); }

void NavMeshAgent::OnDisable() {
    std::erase(World().agents, this);
    // Dropped before ResetPath, which would otherwise plan on the mesh once more.
    corridor.reset();
    shownAt.reset();
    crossing = {};
    velocity = {};
    ResetPath();
}

// Standing on the mesh

bool NavMeshAgent::IsOnNavMesh() {
    CatchUp();
    return corridor.has_value();
}

Vector3 NavMeshAgent::Position() { return IsOnNavMesh() ? position : GetTransform().Position(); }

// Finds its feet again after its object was moved or the mesh was baked anew. On a link, others may move it freely.
void NavMeshAgent::CatchUp() {
    if (!IsActiveAndEnabled()) return;
    const Vector3 seenAt = Sane::Value(GetTransform().Position());
    // Off the mesh, any move of the object is worth another try. On it, a move counts only while
    // the agent steers the object and isn't on a link.
    const bool followsObject = !corridor || (updatePosition && !crossing.valid);
    // The exchange comes before the test of followsObject, so a move that isn't followed is still
    // noted and won't look new next time.
    if (std::exchange(shownAt, seenAt) != seenAt && followsObject) {
        PlaceAt(seenAt - Axis::Up * Sane::Value(baseOffset));
    } else if (meshVersion != World().MeshVersion()) {
        // Halfway over a link there may be no ground near, so the search starts from the far end.
        PlaceAt(crossing.valid ? crossing.endPosition : position);
    }
}

void NavMeshAgent::PlaceAt(Vector3 point) {
    const BakedMesh* mesh = World().Mesh();
    const auto place = mesh ? mesh->Nearest(point, Sane::Size(height)) : std::nullopt;
    // Noted even when no place is found, so the search isn't repeated until the mesh or the object
    // changes.
    meshVersion = World().MeshVersion();
    position = place ? place->position : point;
    crossing = {};
    if (place) {
        corridor.emplace(*place);
        Plan();
    } else {
        corridor.reset();
        velocity = {};
    }
}

bool NavMeshAgent::Warp(Vector3 point) {
    // The old goal has to go first, or PlaceAt would plan a path to it from the new place.
    ResetPath();
    velocity = {};
    position = Sane::Value(point, Position());
    if (IsActiveAndEnabled()) PlaceAt(position);
    Show();
    return corridor.has_value();
}

void NavMeshAgent::Move(Vector3 offset) {
    // On a link the corridor starts at the far end, so sliding it would make the agent jump there.
    if (!IsOnNavMesh() || crossing.valid) return;
    Slide(offset);
    Show();
}

// Paths

bool NavMeshAgent::SetDestination(Vector3 point) {
    if (!IsActiveAndEnabled()) return false;
    goal = Sane::Value(point, Position());
    if (IsOnNavMesh()) Plan();
    // False if Plan found no path and dropped the goal. Off the mesh the goal is kept for later,
    // and the answer is true.
    return goal.has_value();
}

void NavMeshAgent::Plan() {
    // Start returns a copy, which outlives the old corridor that emplace destroys.
    corridor.emplace(corridor->Start());
    isStale = false;
    if (!goal) return;
    status = World().Mesh()->Extend(*corridor, *goal, Filter());
    if (status == NavMeshPathStatus::Invalid) goal.reset();
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (path.corners.empty() || !IsOnNavMesh()) return false;
    ResetPath();
    // Each call lengthens the same corridor, and the status of the last one counts. A later Plan
    // knows only the last corner and may take another way there.
    for (const Vector3& corner : path.corners) status = World().Mesh()->Extend(*corridor, corner, Filter());
    if (status != NavMeshPathStatus::Invalid) goal = Sane::Value(path.corners.back());
    return goal.has_value();
}

void NavMeshAgent::ResetPath() {
    goal.reset();
    dodge.reset();
    status = NavMeshPathStatus::Complete;
    if (corridor) Plan();
}

bool NavMeshAgent::HasPath() { return IsOnNavMesh() && goal; }
bool NavMeshAgent::IsPathPending() { return !IsOnNavMesh() && goal; }
NavMeshPathStatus NavMeshAgent::PathStatus() { return IsOnNavMesh() ? status : NavMeshPathStatus::Invalid; }
Vector3 NavMeshAgent::Destination() { return HasPath() ? corridor->end : goal.value_or(Position()); }
NavMeshPath NavMeshAgent::Path() { return IsOnNavMesh() ? PathThrough(*corridor, status) : NavMeshPath(); }

float NavMeshAgent::RemainingDistance() {
    if (IsPathPending()) return Math::Infinity;
    return goal ? DistanceToEnd() : 0;
}

// On foot the first part is 0. With 2 left of a link and 5 beyond it, the sum is 7.
float NavMeshAgent::DistanceToEnd() const { return Distance(position, corridor->start) + corridor->Length(); }

// Queries

NavMeshPath NavMeshAgent::CalculatePath(Vector3 target) {
    if (!IsOnNavMesh()) return {};
    Corridor trial(corridor->Start());
    return PathThrough(trial, World().Mesh()->Extend(trial, target, Filter()));
}

std::optional<NavMeshHit> NavMeshAgent::FindClosestEdge() {
    return IsOnNavMesh() ? World().Mesh()->ClosestEdge(corridor->Start(), areaMask) : std::nullopt;
}

std::optional<NavMeshHit> NavMeshAgent::Raycast(Vector3 target) {
    return IsOnNavMesh() ? World().Mesh()->Raycast(corridor->Start(), target, areaMask) : std::nullopt;
}

NavMeshHit NavMeshAgent::SamplePathPosition(int mask, float maxDistance) {
    return IsOnNavMesh() ? World().Mesh()->Sample(*corridor, maxDistance, mask) : NavMeshHit();
}

// Areas

void NavMeshAgent::SetAreaMask(int mask) {
    if (std::exchange(areaMask, mask) != mask) MarkPathStale();
}

float NavMeshAgent::GetAreaCost(int area) const {
    return IsArea(area) && ownCosts[area] ? *ownCosts[area] : NavMesh::GetAreaCost(area);
}

void NavMeshAgent::SetAreaCost(int area, float cost) {
    if (IsArea(area) && std::exchange(ownCosts[area], cost) != cost) MarkPathStale();
}

AreaFilter NavMeshAgent::Filter() const {
    AreaFilter filter{areaMask};
    for (int area = 0; area < AreaCount; ++area) filter.costs[area] = GetAreaCost(area);
    return filter;
}

// Links

OffMeshLinkData NavMeshAgent::CurrentOffMeshLinkData() const {
    OffMeshLinkData data = crossing;
    data.activated = data.link && data.link->IsActivated();
    return data;
}

void NavMeshAgent::ActivateCurrentOffMeshLink(bool activated) {
    if (crossing.link) crossing.link->SetActivated(activated);
}

void NavMeshAgent::CompleteOffMeshLink() {
    // IsOnNavMesh is asked first because its CatchUp may cancel the crossing.
    if (!IsOnNavMesh() || !crossing.valid) return;
    position = std::exchange(crossing, {}).endPosition;
    Show();
}

// A stale path may lead up to a link that is closed by now. The agent then waits before it.
void NavMeshAgent::EnterLink(BakedMesh::Corner corner) {
    const BakedMesh& mesh = *World().Mesh();
    if (!(mesh.AreaBit(corner) & areaMask)) return;
    // Has to come before the crossing is filled in, which takes its far end from the corridor's
    // new start.
    mesh.SkipLink(*corridor, corner.polygon);
    const Handle<OffMeshLink> link = World().LinkAt(corner.polygon);
    crossing = {.valid = true,
                .link = link,
                .linkType = link->biDirectional ? OffMeshLinkType::TwoWay : OffMeshLinkType::OneWay,
                .startPosition = corner.position,
                .endPosition = corridor->start};
}

void NavMeshAgent::Cross(float deltaTime) {
    velocity = WantedVelocity();
    if (!autoTraverseOffMeshLink) return;
    position = MoveTowards(position, crossing.endPosition, Magnitude(velocity) * deltaTime);
    if (Approximately(position, crossing.endPosition)) position = std::exchange(crossing, {}).endPosition;
    Show();
}

// Walking

Vector3 NavMeshAgent::DesiredVelocity() {
    if (!IsOnNavMesh()) return {};
    return dodge && !isStopped ? *dodge : WantedVelocity();
}

const BakedMesh::Corner& NavMeshAgent::NextCorner() const {
    const auto isAhead = [this](const BakedMesh::Corner& corner) {
        return corner.startsLink || Magnitude(Level(corner.position - position)) > CloseEnough;
    };
    // The search stops one short of the end, so the last corner is the answer when none is ahead.
    // There must be at least one corner.
    return *std::find_if(corridor->corners.begin(), corridor->corners.end() - 1, isAhead);
}

Vector3 NavMeshAgent::WantedVelocity() const {
    float pace = isStopped ? 0 : Sane::NonNegative(speed);
    if (crossing.valid) return autoTraverseOffMeshLink ? Normalized(crossing.endPosition - position) * pace : Vector3();

    const float toGo = DistanceToEnd() - Sane::NonNegative(stoppingDistance);
    if (!goal || toGo <= 0) return {};
    // The highest speed from which the agent can still stop in the distance left: with an
    // acceleration of 8 and 0.25 to go, it is the root of 4, so 2.
    if (autoBraking) pace = std::min(pace, std::sqrt(2 * Sane::NonNegative(acceleration) * toGo));
    return Normalized(Level(NextCorner().position - position)) * pace;
}

Mover NavMeshAgent::BeginStep() {
    if (isStale && autoRepath) Plan();
    return {position, Sane::Size(radius), Sane::Size(height), velocity, WantedVelocity(), avoidancePriority};
}

void NavMeshAgent::Step(const Avoidance& avoidance, std::size_t index, float deltaTime) {
    if (crossing.valid) {
        dodge.reset();
        Cross(deltaTime);
    } else {
        dodge = avoidance.Dodge(index, DistanceToEnd());
        Slide(avoidance.Separation(index));
        Walk(dodge.value_or(WantedVelocity()), deltaTime);
        Show();
    }
    // Comes last because it faces the velocity that this step has just set.
    Turn(deltaTime);
}

void NavMeshAgent::Walk(Vector3 wanted, float deltaTime) {
    velocity = MoveTowards(Level(velocity), wanted, Sane::NonNegative(acceleration) * deltaTime);
    // What this step can cover: a speed of 3.5 over 0.02 seconds gives 0.07, and the tolerance
    // makes it 0.08.
    const float reach = Magnitude(velocity) * deltaTime + CloseEnough;
    // A copy, because Slide changes the corridor that the corner lives in, and the link test below
    // still needs it.
    const BakedMesh::Corner next = NextCorner();
    const Vector3 toNext = Level(next.position - position);
    const bool isUnderWay = goal && !isStopped;
    const bool isLast = &NextCorner() == &corridor->corners.back();

    if (isUnderWay && isLast && Magnitude(toNext) <= reach) {
        Slide(toNext);
        corridor.emplace(corridor->Start());
        if (autoBraking) velocity = {};
        // A partial path keeps its goal, so that a later Plan can still get closer once costs,
        // areas or links change.
        if (status == NavMeshPathStatus::Complete) ResetPath();
        return;
    }
    const Vector3 before = position;
    Slide(velocity * deltaTime);
    // An edge takes the speed out of it.
    velocity = ClampMagnitude(Level(position - before) / deltaTime, Magnitude(velocity));
    if (isUnderWay && next.startsLink && Magnitude(toNext) <= std::max(reach, Sane::Size(radius))) EnterLink(next);
}

void NavMeshAgent::Slide(Vector3 offset) {
    if (offset == Vector3()) return;
    World().Mesh()->Slide(*corridor, offset, areaMask);
    position = corridor->start;
    // Without a goal the corridor has to stay a single place, or its old end would be left behind
    // as a path.
    if (!goal) corridor.emplace(corridor->Start());
}

void NavMeshAgent::Show() {
    // Off the mesh the object is moved even with updatePosition off, so Warp can still put it down
    // there.
    if (!updatePosition && corridor) return;
    Transform& transform = GetTransform();
    const Vector3 raised = position + Axis::Up * Sane::Value(baseOffset);
    if (transform.Position() != raised) transform.SetPosition(raised);
    // Read back instead of taken from the raised position, because CatchUp compares exactly and
    // the transform may round.
    if (IsActiveAndEnabled()) shownAt = Sane::Value(transform.Position());
}

void NavMeshAgent::Turn(float deltaTime) {
    if (!updateRotation || Approximately(Level(velocity), {})) return;
    Transform& transform = GetTransform();
    // At 120 degrees a second, a step of 0.02 seconds turns it by at most 2.4 degrees.
    const float degrees = Sane::NonNegative(angularSpeed) * deltaTime;
    transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(Level(velocity)), degrees));
}

}  // namespace Engine
