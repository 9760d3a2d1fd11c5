/*
 * Returns a particle effect to SceneObjectPool once its system is no longer alive, its time is up
 * or it gets disabled. Awake records the emission settings, and OnReturnedToPool puts them back.
 * Update returns poolRoot at once, whereas OnDisable only schedules a return of this component's
 * own object, which CancelPendingReturn can still stop.
 */
#include "framework/foundation/pooling/pool_particle_system.hpp"

#include "engine/core/log.hpp"
#include "engine/particles/particle_system.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"

namespace Kavo::Pooling {

void PoolParticleSystem::Describe(Engine::Type<PoolParticleSystem>& type) {
    type.Base<CachedComponent>()
        .Field("timeOut", &PoolParticleSystem::timeOut)
        .Field("root", &PoolParticleSystem::root)
        .Field("includeChildren", &PoolParticleSystem::includeChildren)
        .Field("autoDestroy", &PoolParticleSystem::autoDestroy)
        .Field("poolRoot", &PoolParticleSystem::poolRoot)
        .Message("OnReturnedToPool", &PoolParticleSystem::OnReturnedToPool)
        .Message("OnParentBeingDestroyed", &PoolParticleSystem::ReturnRoot);
}

void PoolParticleSystem::Awake() {
    constexpr float HeadStart = 0.005f;
    isInPool = false;
    // Without a configured pool root, this component's own object is what goes back.
    if (!poolRoot) poolRoot = GetSceneObject();
    watched = root ? root : GetComponent<Engine::ParticleSystem>();
    // With no system autoDestroy has nothing to watch, but a positive timeOut still returns the
    // root from Update.
    if (!watched) return Engine::Log::Error("No particle system component attached", this);

    initialEmissionRate = watched->rate;
    initialEnableEmission = watched->emit;
    initialLoop = watched->loop;
    watched->Simulate(HeadStart);
    if (watched->playOnAwake && !watched->IsPlaying()) watched->Play();
}

void PoolParticleSystem::OnEnable() {
    expiredTime = 0;
    // An object that is enabled again before the end of the frame keeps running instead of being
    // returned.
    CancelPendingReturn();
}

void PoolParticleSystem::Update() {
    // Leaving here keeps the time-out below from returning the root a second time in the same
    // update.
    if (autoDestroy && watched && !watched->IsAlive(includeChildren)) return ReturnRoot();
    if (timeOut <= 0) return;
    // With a timeOut of 2 and steps of 0.5 seconds, the fourth update after enabling returns the
    // root.
    expiredTime += Engine::Time::DeltaTime();
    if (expiredTime >= timeOut) ReturnRoot();
}

void PoolParticleSystem::OnDisable() {
    // With neither autoDestroy nor a positive timeOut, disabling the object does not send it back.
    if (IsApplicationShuttingDown() || isInPool || !watched || !(autoDestroy || timeOut > 0)) return;
    pendingReturn = General::Routine::Create(WaitAndReturnToPool());
}

void PoolParticleSystem::OnDestroy() {
    if (IsApplicationShuttingDown()) return;
    SceneObjectPool::RemoveFromPool(GetSceneObject());
    CancelPendingReturn();
}

void PoolParticleSystem::OnReturnedToPool() {
    CancelPendingReturn();
    isInPool = true;
    if (!watched) return;
    watched->rate = initialEmissionRate;
    watched->emit = initialEnableEmission;
    watched->loop = initialLoop;
    // Stopping, rewinding and clearing keep particles of this use from showing up in the next one.
    watched->Stop();
    watched->SetTime(0);
    watched->Clear();
}

void PoolParticleSystem::ReturnRoot() { SceneObjectPool::ReturnToPool(poolRoot); }

Engine::Coroutine PoolParticleSystem::WaitAndReturnToPool() {
    co_yield Engine::WaitForEndOfFrame();
    if (!isInPool) SceneObjectPool::ReturnToPool(GetSceneObject());
}

void PoolParticleSystem::CancelPendingReturn() {
    // The field is emptied before the routine is killed, so a repeated cancel finds null and does
    // nothing.
    if (const auto job = std::exchange(pendingReturn, nullptr)) job->KillRoutine();
}

}  // namespace Kavo::Pooling
