#pragma once

#include "engine/particles/particle_system.hpp"
#include "framework/foundation/general/cached_component.hpp"
#include "framework/foundation/general/interfaces.hpp"

namespace Kavo::Rendering {

// Shows an instance of a template at each particle of its object's system, up to 256. Spare instances are kept.
class SceneObjectParticleRenderer final : public General::CachedComponent {
public:
    static void Describe(Engine::Type<SceneObjectParticleRenderer>& type);

    void Awake() override { cachedParticleSystem = GetComponent<Engine::ParticleSystem>(); }
    void LateUpdate() override;

private:
    void Place(Engine::SceneObject& instance, const Engine::Particle& particle) const;

    Engine::Handle<Engine::SceneObject> objectTemplate;
    Engine::Vector3 rotationAxis = Engine::Axis::Forward;

    Engine::Handle<Engine::ParticleSystem> cachedParticleSystem;
    std::vector<Engine::Handle<Engine::SceneObject>> particleInstances;
};

// Pauses its object's particle system and those below it.
class PauseableParticleSystem : public General::CachedComponent, public General::IPausable, public General::IReset {
public:
    static void Describe(Engine::Type<PauseableParticleSystem>& type);

    void Awake() override { cachedParticleSystem = GetComponent<Engine::ParticleSystem>(); }

    bool IsPaused() const override { return isPaused; }
    // This and DoReset change only the mark, not the system.
    void SetIsPaused(bool value) { isPaused = value; }
    bool Pause() override;
    bool Continue() override;
    void DoReset() override { isPaused = false; }

private:
    Engine::Handle<Engine::ParticleSystem> cachedParticleSystem;
    bool isPaused = false;
    bool wasPlaying = false;
};

}  // namespace Kavo::Rendering
