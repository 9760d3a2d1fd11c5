/*
 * Registers conditions on a nav mesh agent and on the contacts of a 2D collider, under one shared
 * name prefix. Most are declared through Family, which fetches the target from the base class and
 * passes it to a function along with the settings; without a target they are false. IsTouching is
 * a class of its own that looks up a second collider beside its target.
 */
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics2d/physics_2d.hpp"
#include "framework/statemachine/conditions/component_condition.hpp"
#include "framework/statemachine/conditions/families.hpp"

namespace Kavo::StateMachine::Conditions {
namespace {

using Agent = Engine::NavMeshAgent;
using Engine::Collider2D;
using Engine::Handle;

constexpr std::string_view AgentNamespace = "Kavo.StateMachine.Conditions.NavMeshAgent";
// A string literal cannot be a template argument, so the setting names are arrays with static
// storage.
constexpr char AgentSetting[] = "agent";
constexpr char ColliderSetting[] = "colliderA";
using AbstractNavMeshAgentCondition = SceneComponentCondition<Agent, AgentSetting>;
using TouchCondition = SceneComponentCondition<Collider2D, ColliderSetting>;

class IsTouching final : public TouchCondition {
public:
    static void Describe(Engine::Type<IsTouching>& type) {
        // The explicit name gives this class the same prefix as the conditions declared through
        // Family.
        type.Named(fmt::format("{}.IsTouching", AgentNamespace))
            .Base<TouchCondition>()
            .Field("colliderB", &IsTouching::colliderB)
            .Field("isTouching", &IsTouching::isTouching);
    }

    void OnStateEntered() override {
        // This override replaces the base's hook, so the base must be called for its own target to
        // be prepared too.
        TouchCondition::OnStateEntered();
        cachedColliderB.Enter(colliderB);
    }

    bool Validate() override {
        const Handle<Collider2D> a = Target(), b = cachedColliderB.Get(colliderB);
        // A missing collider makes the condition false for both values of isTouching, so it does
        // not count as "not touching".
        return a && b && Engine::Physics2D::IsTouching(*a, b) == isTouching;
    }

private:
    SceneObjectParameter colliderB;
    bool isTouching = true;
    ComponentLookup<Collider2D, Lookup::AtEntry> cachedColliderB;
};

}  // namespace

void RegisterNavigationConditions(Engine::TypeRegistry& types) {
    const Family<AbstractNavMeshAgentCondition> family(types, AgentNamespace);
    family.Function("HasPath", Expected("hasPath"), Matches(&Agent::HasPath));
    family.Function("IsOnNavMesh", Expected("isOnNavMesh"), Matches(&Agent::IsOnNavMesh));
    family.Function("IsOnOffMeshLink", Expected("isOnOffMeshLink"), Matches(&Agent::IsOnOffMeshLink));
    family.Function("IsPathPending", Expected("pathPending"), Matches(&Agent::IsPathPending));
    family.Function("IsPathStale", Expected("isPathStale"), Matches(&Agent::IsPathStale));
    family.Function("IsStopped", Expected("isStopped"), Matches(&Agent::isStopped));
    // Off the nav mesh this is false whatever `equals` says. On it, with a stoppingDistance of 1,
    // a remaining distance of 1 counts as reached and 1.5 does not, so 1.5 holds only when
    // `equals` is false.
    family.Function("HasReachedTarget", Plain<bool>("equals"), [](Agent& agent, bool expected) {
        return agent.IsOnNavMesh() && (agent.RemainingDistance() <= agent.stoppingDistance) == expected;
    });
    family.Function("PathStatus", Plain<Engine::NavMeshPathStatus>("pathStatus"),
                    [](Agent& agent, Engine::NavMeshPathStatus expected) { return agent.PathStatus() == expected; });

    types.Add<IsTouching>();
    // The base differs from the family above, so the target here is a collider. The function takes
    // that target first and then the settings in the order they are listed.
    Family<TouchCondition>(types, AgentNamespace)
        .Function("IsTouchingLayers", Plain<Engine::LayerMask>("layerMask"), Expected("isTouchingLayers"),
                  [](Collider2D& collider, Engine::LayerMask layers, bool expected) {
                      return Engine::Physics2D::IsTouchingLayers(collider, layers) == expected;
                  });
}

}  // namespace Kavo::StateMachine::Conditions
