/*
 * Two helpers around a particle system: one stands scene objects in for particles at every
 * LateUpdate, the other pauses the system and resumes it as it was. Both take the system in Awake,
 * and their descriptions require it on the same object.
 */
#include "framework/media/rendering/particle_helpers.hpp"

#include "engine/core/type.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"

namespace Kavo::Rendering {

void SceneObjectParticleRenderer::Describe(Engine::Type<SceneObjectParticleRenderer>& type) {
    type.Base<CachedComponent>()
        .Field("template", &SceneObjectParticleRenderer::objectTemplate, Engine::Required)
        .Field("rotationAxis", &SceneObjectParticleRenderer::rotationAxis)
        .Requires<Engine::ParticleSystem>();
}

void SceneObjectParticleRenderer::LateUpdate() {
    constexpr std::size_t MostParticles = 256;
    const std::span<const Engine::Particle> live = cachedParticleSystem->Particles();
    // A copy, since an instance that wakes may emit or clear particles.
    const std::vector particles(live.begin(), live.begin() + std::min(live.size(), MostParticles));
    // Grows but never shrinks: when 10 particles drop to 4, the loop below hides the other six
    // instances for later use.
    particleInstances.resize(std::max(particleInstances.size(), particles.size()));

    for (std::size_t i = 0; i < particleInstances.size(); ++i) {
        Engine::Handle<Engine::SceneObject>& instance = particleInstances[i];
        const bool isShown = i < particles.size();
        // Instances are made when first needed, and a slot whose handle has become empty is
        // refilled.
        if (isShown && !instance) instance = Pooling::SceneObjectPool::Instantiate(objectTemplate, GetSceneObject());
        if (instance) instance->SetActive(isShown);
        if (instance && isShown) Place(*instance, particles[i]);
    }
}

void SceneObjectParticleRenderer::Place(Engine::SceneObject& instance, const Engine::Particle& particle) const {
    Engine::Transform& transform = instance.GetTransform();
    transform.SetPosition(cachedParticleSystem->WorldPositionOf(particle));
    transform.SetRotation(Engine::AngleAxis(particle.rotation, rotationAxis));
    transform.SetLocalScale(Engine::Vector3(particle.startSize));
}

void PauseableParticleSystem::Describe(Engine::Type<PauseableParticleSystem>& type) {
    type.Base<CachedComponent>().Requires<Engine::ParticleSystem>();
}

bool PauseableParticleSystem::Pause() {
    // A second Pause stops here, so wasPlaying keeps what the first one saw instead of recording
    // the paused state.
    if (std::exchange(isPaused, true)) return false;
    wasPlaying = cachedParticleSystem->IsPlaying();
    cachedParticleSystem->Pause();
    return true;
}

bool PauseableParticleSystem::Continue() {
    if (!std::exchange(isPaused, false)) return false;
    // A system that was already still when paused stays so, though the call still returns true.
    if (wasPlaying) cachedParticleSystem->Play();
    return true;
}

}  // namespace Kavo::Rendering
