#pragma once

#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/scene/transform.hpp"

namespace Kavo::Extensions::NavMeshAgentExtension {

// The turn from where it faces to where it wants to go, in radians. To the right is positive.
inline float GetAnglularVelocity(Engine::NavMeshAgent& agent) {
    const Engine::Vector3 desired = agent.DesiredVelocity();
    if (Engine::Approximately(desired, {})) return 0;
    const Engine::Transform& transform = agent.GetTransform();
    return Engine::SignedAngle(transform.Forward(), desired, transform.Up()) * Engine::Math::DegToRad;
}

inline float GetWeightedAngularVelocity(Engine::NavMeshAgent& agent, float responseTime) {
    const float turn = GetAnglularVelocity(agent);
    return turn == 0 ? 0 : turn / responseTime;
}

}  // namespace Kavo::Extensions::NavMeshAgentExtension
