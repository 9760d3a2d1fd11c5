/*
 * Collects navigation sources, bakes them into one mesh on demand and steps the agents in the
 * animation phase. Adding or removing a source just raises a version. Mesh() compares it with the
 * version last baked and rebuilds when they differ, so several changes in a row cost one bake. A
 * rebake or a changed link marks the agents' paths stale.
 */
#include "engine/navigation/navigation_world.hpp"

#include "engine/core/application.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"

namespace Engine {

NavigationWorld::NavigationWorld() {
    areaCosts.fill(1);
    Application::Current().On(Phase::Animation).Add(this, &NavigationWorld::Step);
}

void NavigationWorld::Add(Handle<NavMeshSource> source) {
    sources.push_back(source);
    ++meshVersion;
}

void NavigationWorld::Remove(Handle<NavMeshSource> source) {
    std::erase(sources, source);
    ++meshVersion;
}

const BakedMesh* NavigationWorld::Mesh() {
    // The exchange records the new version and yields the old one, so a bake without a result is
    // not repeated at every call.
    if (std::exchange(bakedVersion, meshVersion) != meshVersion) Rebake();
    return mesh.get();
}

void NavigationWorld::Rebake() {
    mesh.reset();
    links.clear();
    BakeInput input;
    for (const Handle<NavMeshSource>& source : sources) {
        source->AddTo(input);
        if (const Handle<OffMeshLink> link = source.As<OffMeshLink>()) links.push_back(link);
    }
    std::vector<unsigned char> data = Bake(input);
    if (!data.empty()) mesh = std::make_unique<BakedMesh>(std::move(data));
    RefreshLinks();
}

void NavigationWorld::RefreshLinks() {
    // Link i here is link i of the bake, as Rebake fills both lists in one loop. A link whose
    // handle is now null is closed.
    for (std::size_t i = 0; mesh && i < links.size(); ++i) mesh->SetLinkOpen(i, links[i] && links[i]->IsActivated());
    MarkPathsStale();
}

void NavigationWorld::MarkPathsStale() {
    for (const Handle<NavMeshAgent>& agent : agents) agent->MarkPathStale();
}

void NavigationWorld::Step() {
    const float deltaTime = Time::DeltaTime();
    if (agents.empty() || deltaTime <= 0) return;

    std::vector<Handle<NavMeshAgent>> walkers;
    avoidance.movers.clear();
    for (const Handle<NavMeshAgent>& agent : agents) {
        if (!agent->IsOnNavMesh()) continue;
        walkers.push_back(agent);
        avoidance.movers.push_back(agent->BeginStep());
    }
    for (const Handle<NavMeshObstacle>& obstacle : obstacles) avoidance.movers.push_back(obstacle->Observe(deltaTime));
    // Walkers were put into the movers before the obstacles, so i is also the agent's own place
    // there.
    for (std::size_t i = 0; i < walkers.size(); ++i) walkers[i]->Step(avoidance, i, deltaTime);
}

}  // namespace Engine
