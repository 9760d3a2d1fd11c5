/*
 * Registers actions that query the navigation mesh and that read, configure and move a
 * NavMeshAgent. Most are declared as a name, a list of settings and a function, and the agent
 * family supplies the agent as that function's first argument. Wander and AnimatorFeed are classes
 * because they need code or cached values of their own. Both call the base OnStateEnter before
 * they ask for Target(), since the agent is looked up at entry. The helpers at the top shape
 * engine results into the values that the declared outputs expect.
 */
#include "engine/animation/animator.hpp"
#include "engine/math/random.hpp"
#include "framework/actions/families.hpp"
#include "framework/actions/scene_object_action.hpp"
#include "framework/foundation/extensions/nav_mesh_agent_extension.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Agent = Engine::NavMeshAgent;
using Engine::Handle;
using Engine::NavMeshHit;
using Engine::Vector3;
using Extensions::NavMeshAgentExtension::GetWeightedAngularVelocity;
using AbstractNavMeshAgentAction = SceneComponentAction<Agent, Lookup::AtEntry, Search::Children>;
using AgentFamily = Family<AbstractNavMeshAgentAction>;

// Shared by the agent family, the animator feeds and Wander, so that their type names start alike.
constexpr std::string_view AgentNamespace = "Kavo.StateMachine.Actions.NavMeshAgent";

// The part of its desired velocity that lies along the way it faces.
Vector3 ProjectedVelocity(Agent& agent) {
    // Projection drops the sideways part. A desired velocity of (3, 0, 4) with a forward of (0, 0,
    // 1) gives (0, 0, 4). When the agent wants to go backwards, the result points against its
    // forward direction.
    return Engine::Project(agent.DesiredVelocity(), agent.GetTransform().Forward());
}

// The order of the pair is that of the outputs in the declarations that use it: first the whole
// record, then the position.
std::pair<AnyInstance, Vector3> SampleResults(const NavMeshHit& hit) { return {AnyInstance::Of(hit), hit.position}; }

// A miss stays an empty optional and doesn't become a record with default fields, which a reader
// could take for a real hit.
std::optional<AnyInstance> RecordIfHit(const std::optional<NavMeshHit>& hit) {
    return hit ? std::optional(AnyInstance::Of(*hit)) : std::nullopt;
}

// Turns a pointer to a field into a function that writes the field. The writers need this because
// a bare field pointer, as passed in DeclareReaders, stands for reading it. T comes from the
// field, so the value is converted to the field's own type.
template <class T>
auto Assigns(T Agent::*setting) {
    return [setting](Agent& agent, T value) { agent.*setting = value; };
}

// Walks from one random point to the next: round `startPosition` if that names a parameter, else ahead of the agent.
class Wander final : public AbstractNavMeshAgentAction {
public:
    static void Describe(Engine::Type<Wander>& type) {
        // Added as a class and not through a family, so it builds its full name itself:
        // "Kavo.StateMachine.Actions.NavMeshAgent.Wander".
        type.Named(fmt::format("{}.Wander", AgentNamespace))
            .Base<AbstractNavMeshAgentAction>()
            .Field("startPosition", &Wander::startPosition)
            .Field("speed", &Wander::speed)
            .Field("angularSpeed", &Wander::angularSpeed)
            .Field("threshold", &Wander::threshold)
            .Field("wanderDistance", &Wander::wanderDistance)
            .Field("turnRate", &Wander::turnRate);
    }

    // Both speeds are read here only, so a parameter that changes while the state runs takes
    // effect at the next entry. The threshold, the distance and the turn rate are read afresh
    // whenever they are used. The agent is enabled before it gets its first destination. Without
    // an agent nothing happens.
    void OnStateEnter() override {
        AbstractNavMeshAgentAction::OnStateEnter();
        const Handle<Agent> agent = Target();
        if (!agent) return;
        agent->speed = speed.Value();
        agent->angularSpeed = angularSpeed.Value();
        agent->SetEnabled(true);
        ChooseDestination(*agent);
    }

    // The comparison is strict: with the default threshold of 0.5 a remaining distance of 0.4
    // brings a new destination, while exactly 0.5 doesn't. Until then the current destination is
    // left alone.
    void OnStateUpdated() override {
        const Handle<Agent> agent = Target();
        if (agent && agent->RemainingDistance() < threshold.Value()) ChooseDestination(*agent);
    }

private:
    // The test is whether startPosition is bound to a parameter, not what its value is. A bound
    // parameter that holds (0, 0, 0) therefore still counts as a start.
    void ChooseDestination(Agent& agent) const {
        agent.SetDestination(startPosition.Parameter() ? PointRoundStart(agent) : PointAhead(agent.GetTransform()));
    }

    // The random offset changes the direction only, as the heading is normalized before it is
    // scaled. With forward (0, 0, 1), an offset of (0.5, 0, 0) and a turnRate of 2, the heading is
    // (1, 0, 1), and a wanderDistance of 20 puts the point about (14.1, 0, 14.1) from the agent. A
    // turnRate above 1 lets the offset outweigh the forward vector, so the point can also lie
    // behind.
    Vector3 PointAhead(const Engine::Transform& transform) const {
        const Vector3 heading = transform.Forward() + Engine::Random::InsideUnitSphere() * turnRate.Value();
        return transform.Position() + Engine::Normalized(heading) * wanderDistance.Value();
    }

    // Picks a point near the start, then makes sure that it is far enough from the agent to be
    // worth a walk. With a wanderDistance of 20, a point 25 away is returned as it is, while one 5
    // away is pushed out along the same line until it is 20 away. The result can thus lie well
    // outside the spread round the start.
    Vector3 PointRoundStart(const Agent& agent) const {
        const float spread = Engine::Random::Range(1.0f, agent.radius);
        const Vector3 point = startPosition.Value() + Engine::Random::InsideUnitSphere() * spread;
        const Vector3 position = agent.GetTransform().Position();
        // Only the limit for the check is cut to a whole number, not the distance used for the
        // push. With a wanderDistance of 19.9, a point 19.5 away passes, since the limit is 19.
        // Comparing squares saves a square root.
        const float shortest = std::trunc(wanderDistance.Value());
        if (Engine::SqrMagnitude(point - position) >= shortest * shortest) return point;
        return position + Engine::Normalized(point - position) * wanderDistance.Value();
    }

    Vector3Parameter startPosition;
    FloatParameter speed = 3.5f;
    FloatParameter angularSpeed = 120.0f;
    // Remaining distance below which the next destination is chosen.
    FloatParameter threshold = 0.5f;
    FloatParameter wanderDistance = 20.0f;
    // Weight of the random offset against a forward vector of length 1. At 0 the agent keeps
    // straight on. PointRoundStart doesn't use it.
    FloatParameter turnRate = 2.0f;
};

// Eases two floats of the animator that was on the agent's own object at the last entry.
class AnimatorFeed : public AbstractNavMeshAgentAction {
public:
    static void Describe(Engine::Type<AnimatorFeed>& type) {
        // Sets no name, unlike Wander: this type is the base of the actions that
        // DeclareAnimatorFeeds declares.
        type.Base<AbstractNavMeshAgentAction>()
            .Field("forwardParameterName", &AnimatorFeed::forwardParameterName)
            .Field("forwardDampTime", &AnimatorFeed::forwardDampTime)
            .Field("angleParameterName", &AnimatorFeed::angleParameterName)
            .Field("angleDampTime", &AnimatorFeed::angleDampTime);
    }

    // Hashes the names once per entry, so Feed needn't do it on each call and a changed name is
    // picked up at the next entry. The agent may be found among the children, and the animator is
    // then taken from that child.
    void OnStateEnter() override {
        AbstractNavMeshAgentAction::OnStateEnter();
        forwardHash = Engine::NameHash(forwardParameterName);
        angleHash = Engine::NameHash(angleParameterName);
        if (const Handle<Agent> agent = Target()) cachedAnimator = agent->GetComponent<Engine::Animator>();
    }

    // Passes the damp times on, so each call moves the floats towards the given values over time
    // and doesn't set them outright. Without an animator it does nothing.
    void Feed(float forward, float angle, float deltaTime) const {
        if (!cachedAnimator) return;
        cachedAnimator->SetFloat(forwardHash, forward, forwardDampTime, deltaTime);
        cachedAnimator->SetFloat(angleHash, angle, angleDampTime, deltaTime);
    }

private:
    std::string forwardParameterName = "Forward";
    float forwardDampTime = 0.15f;
    std::string angleParameterName = "Angle";
    float angleDampTime = 0.15f;
    Handle<Engine::Animator> cachedAnimator;
    // Both hashes hold 0 until the first OnStateEnter, so Feed relies on the state having been
    // entered.
    int forwardHash = 0;
    int angleHash = 0;
};

// These act on the navigation mesh itself and need no agent, which is why they use a family
// without a component.
void DeclareMeshActions(const Family<>& mesh) {
    mesh.Function("SamplePosition", In<Vector3>("sourcePosition"), Plain<int>("areaMask", Engine::AllAreas),
                  In<float>("maxDistance", Engine::Math::Infinity), Out<AnyInstance>("result"),
                  Out<Vector3>("sampledPosition"), [](Vector3 source, int mask, float limit) {
                      // The engine takes the distance before the mask, while the settings list the
                      // mask first, so the two swap places here. A miss becomes a default
                      // NavMeshHit, which leaves a value for both outputs.
                      return SampleResults(Engine::NavMesh::SamplePosition(source, limit, mask).value_or(NavMeshHit()));
                  });
    mesh.Function("SetAreaCosts", Plain<int>("areaIndex"), In<float>("costs"), &Engine::NavMesh::SetAreaCost);
}

// A field pointer and a getter are declared in the same way: acceleration is a field,
// DesiredVelocity a method. Lambdas are used where the value has to be wrapped in AnyInstance or
// where there is a second output.
void DeclareReaders(const AgentFamily& agent) {
    const Out<float> number("result");
    const Out<Vector3> vector("result");
    const Out<AnyInstance> record("result");
    agent.Function("GetAcceleration", number, &Agent::acceleration);
    agent.Function("GetAngularVelocity", In<float>("responseTime"), number, EveryFrameByDefault,
                   &GetWeightedAngularVelocity);
    agent.Function("GetAreaCosts", Plain<int>("areaIndex"), number, &Agent::GetAreaCost);
    agent.Function("GetAutotraverseOffMeshLink", Out<bool>("autoTraverseOffMeshLink"), &Agent::autoTraverseOffMeshLink);
    agent.Function("GetCurrentOffMeshLinkData", record, EveryFrame,
                   [](Agent& target) { return AnyInstance::Of(target.CurrentOffMeshLinkData()); });
    agent.Function("GetDesiredVelocity", vector, EveryFrame, &Agent::DesiredVelocity);
    agent.Function("GetDestination", vector, EveryFrame, &Agent::Destination);
    agent.Function("GetPath", record, [](Agent& target) { return AnyInstance::Of(target.Path()); });
    agent.Function("GetProjectedVelocity", vector, Out<float>("magnitude"), EveryFrame, [](Agent& target) {
        const Vector3 projected = ProjectedVelocity(target);
        // The magnitude has no sign, so (0, 0, -4) and (0, 0, 4) both give 4. Only the vector
        // tells backwards from forwards.
        return std::pair(projected, Engine::Magnitude(projected));
    });
    agent.Function("GetRemainingDistance", number, EveryFrame, &Agent::RemainingDistance);
    agent.Function("GetSpeed", number, EveryFrame, &Agent::speed);
    agent.Function("GetStoppingDistance", number, EveryFrame, &Agent::stoppingDistance);
    agent.Function("GetVelocity", vector, EveryFrame, &Agent::Velocity);
}

// FindClosestEdge and Raycast can end without a result and go through RecordIfHit. The path and
// sample queries produce a record on each call.
void DeclareQueries(const AgentFamily& agent) {
    const Out<AnyInstance> record("result");
    agent.Function("CalculatePath", In<Vector3>("target"), Out<AnyInstance>("path"),
                   [](Agent& target, Vector3 point) { return AnyInstance::Of(target.CalculatePath(point)); });
    agent.Function("FindClosestEdge", record, [](Agent& target) { return RecordIfHit(target.FindClosestEdge()); });
    agent.Function("Raycast", record, In<Vector3>("targetPosition"),
                   [](Agent& target, Vector3 point) { return RecordIfHit(target.Raycast(point)); });
    agent.Function(
        "SamplePathPosition", Plain<int>("areaMask", Engine::AllAreas),
        In<float>("maxDistance", Engine::Math::Infinity), record, Out<Vector3>("sampledPosition"),
        [](Agent& target, int mask, float limit) { return SampleResults(target.SamplePathPosition(mask, limit)); });
}

// Methods are passed as they are, fields go through Assigns.
void DeclareWriters(const AgentFamily& agent) {
    agent.Function("ActivateCurrentOffMeshLink", In<bool>("activate"), &Agent::ActivateCurrentOffMeshLink);
    agent.Function("CompleteOffMeshLink", &Agent::CompleteOffMeshLink);
    agent.Function("SetAngularSpeed", In<float>("angularSpeed"), EveryFrame, Assigns(&Agent::angularSpeed));
    agent.Function("SetAreaCosts", Plain<int>("areaIndex"), In<float>("costs"), &Agent::SetAreaCost);
    agent.Function("SetAreaMask", Plain<int>("areaMask"), &Agent::SetAreaMask);
    agent.Function("SetAutoBraking", In<bool>("autoBraking"), Assigns(&Agent::autoBraking));
    agent.Function("SetAutoRepath", In<bool>("autoRepath"), Assigns(&Agent::autoRepath));
    agent.Function("SetAutotraverseOffMeshLink", In<bool>("autoTraverseOffMeshLink"),
                   Assigns(&Agent::autoTraverseOffMeshLink));
    agent.Function("SetAvoidancePriority", In<int>("avoidancePriority"), Assigns(&Agent::avoidancePriority));
    agent.Function("SetSpeed", In<float>("speed"), EveryFrame, Assigns(&Agent::speed));
    agent.Function("SetStoppingDistance", In<float>("distance"), EveryFrame, Assigns(&Agent::stoppingDistance));
    agent.Function("SetUpdatePosition", In<bool>("update"), EveryFrame, Assigns(&Agent::updatePosition));
    agent.Function("SetUpdateRotation", In<bool>("update"), EveryFrame, Assigns(&Agent::updateRotation));
}

void DeclareMovement(const AgentFamily& agent) {
    agent.Function("SetDestination", In<Vector3>("destination"), In<Engine::SceneObject>("target"), EveryFrame,
                   [](Agent& walker, Vector3 destination, Handle<Engine::SceneObject> target) {
                       // Off the mesh the call is skipped and the agent keeps whatever destination
                       // it had.
                       if (!walker.IsOnNavMesh()) return;
                       // A target object wins over the fixed destination. Its position is read on
                       // each run, so repeated runs follow a moving target.
                       walker.SetDestination(target ? target->GetTransform().Position() : destination);
                   });
    agent.Function("SetPath", Plain<Engine::NavMeshPath>("path"), &Agent::SetPath);
    agent.Function("Move", In<Vector3>("offset"), &Agent::Move);
    agent.Function("Warp", In<Vector3>("position"), &Agent::Warp);
    // Sets only the flag and leaves the path to ResetPath, so Resume has merely to clear the flag
    // again.
    agent.Function("Stop", EveryFrame, [](Agent& target) { target.isStopped = true; });
    agent.Function("Resume", [](Agent& target) { target.isStopped = false; });
    agent.Function("ResetPath", &Agent::ResetPath);
}

// Self hands the action to the function, which gives it access to the hashes and the animator that
// were cached at entry.
void DeclareAnimatorFeeds(const Family<AnimatorFeed>& feed) {
    feed.Function("UpdateAnimator", Self, Plain<float>("angleResponseTime", 0.6f), EveryFrame,
                  [](Agent& agent, const AnimatorFeed& self, float responseTime) {
                      self.Feed(Engine::Magnitude(ProjectedVelocity(agent)),
                                GetWeightedAngularVelocity(agent, responseTime), Engine::Time::DeltaTime());
                  });
    // Aims both floats at 0 with a time step of 1 in place of the frame time. Against the default
    // damp time of 0.15 that is more than six damp times in a single call, so little of the old
    // values should remain.
    feed.Function("StopAnimator", Self, [](Agent&, const AnimatorFeed& self) { self.Feed(0, 0, 1); });
}

}  // namespace

// The agent family and the animator feeds use the same namespace with different bases, so an
// action name has to be unique across both and must not be Wander either.
void RegisterNavigationActions(Engine::TypeRegistry& types) {
    DeclareMeshActions({types, "Kavo.StateMachine.Actions.NavMesh"});

    const AgentFamily agent(types, AgentNamespace);
    DeclareReaders(agent);
    DeclareQueries(agent);
    DeclareWriters(agent);
    DeclareMovement(agent);
    types.Add<Wander>();
    DeclareAnimatorFeeds({types, AgentNamespace});
}

}  // namespace Kavo::StateMachine::Actions
