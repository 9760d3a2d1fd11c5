#pragma once

#include "framework/foundation/general/cached_component.hpp"
#include "framework/foundation/general/routine.hpp"

namespace Engine {
class ParticleSystem;
}

namespace Kavo::Pooling {

// Takes a pooled particle effect back to its pool when it has finished.
class PoolParticleSystem final : public General::CachedComponent {
public:
    static void Describe(Engine::Type<PoolParticleSystem>& type);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnReturnedToPool();
    void ReturnRoot();
    Engine::Coroutine WaitAndReturnToPool();
    void CancelPendingReturn();

    // In seconds; 0 or less for none.
    float timeOut = -1;
    // The system to watch and the object to return; by default this object's.
    Engine::Handle<Engine::ParticleSystem> root;
    bool includeChildren = true;
    bool autoDestroy = true;
    Engine::Handle<Engine::SceneObject> poolRoot;

    Engine::Handle<Engine::ParticleSystem> watched;
    float expiredTime = 0;
    float initialEmissionRate = 0;
    bool initialLoop = false;
    bool initialEnableEmission = false;
    bool isInPool = false;
    General::Routine::Pointer pendingReturn;
};

}  // namespace Kavo::Pooling
