/*
 * Starts and stops foam and water particles on the parts of an animal that the caller picks by
 * collider. Both actions go through FindEffect, which finds the particle system for a part and a
 * type in the described mapping. Awake gathers the colliders that callers can choose from.
 */
#include "game/world/animals/animal_shower_effects.hpp"

#include "engine/core/type.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"

namespace Nestwell::GameLogic::Animals {

void AnimalShowerEffects::EffectMapping::Describe(Engine::Type<EffectMapping>& type) {
    type.Field("collider", &EffectMapping::collider)
        .Field("foamEffect", &EffectMapping::foamEffect)
        .Field("wetEffect", &EffectMapping::wetEffect);
}

void AnimalShowerEffects::Describe(Engine::Type<AnimalShowerEffects>& type) {
    type.Base<CachedComponent>().Field("effectsMapping", &AnimalShowerEffects::effectsMapping);
}

void AnimalShowerEffects::PlayEffect(Type type, const ColliderList& parts) {
    for (const auto& part : parts) {
        const auto effect = FindEffect(type, part);
        if (!effect) continue;
        effect->Play();
        // Undoes the false that StopEffect leaves behind when it lets an effect run out.
        effect->emit = true;
    }
}

void AnimalShowerEffects::StopEffect(Type type, bool immediately, const ColliderList& parts) {
    for (const auto& part : parts) {
        const auto effect = FindEffect(type, part);
        if (!effect) continue;
        if (immediately) {
            effect->Stop();
            effect->Clear();
        } else {
            effect->emit = false;
        }
    }
}

// The list is empty before this runs, and colliders added later do not join it.
void AnimalShowerEffects::Awake() { colliders = GetComponentsInChildren<Engine::Collider>(true); }

Engine::Handle<Engine::ParticleSystem> AnimalShowerEffects::FindEffect(Type type,
                                                                       Engine::Handle<Engine::Collider> part) const {
    // If a collider is mapped twice, the first entry counts. An entry with no effect set gives an
    // empty handle, which callers skip just like an unmapped part.
    const auto mapping = std::ranges::find(effectsMapping, part, &EffectMapping::collider);
    if (mapping == effectsMapping.end()) return nullptr;
    switch (type) {
        case Type::Foam: return mapping->foamEffect;
        case Type::Wet: return mapping->wetEffect;
    }
    // Reached only by a value outside the enum, since both types return above.
    return nullptr;
}

}  // namespace Nestwell::GameLogic::Animals
