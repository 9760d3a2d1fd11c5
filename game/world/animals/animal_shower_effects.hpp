#pragma once

#include "framework/foundation/general/cached_component.hpp"
#include "game/world/fwd.hpp"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Nestwell::GameLogic::Animals {

// Foam and drops on the parts of an animal, each part known by its collider.
class AnimalShowerEffects final : public Kavo::General::CachedComponent {
public:
    enum class Type { Foam, Wet };

    struct EffectMapping {
        static void Describe(Engine::Type<EffectMapping>& type);

        Engine::Handle<Engine::Collider> collider;
        Engine::Handle<Engine::ParticleSystem> foamEffect;
        Engine::Handle<Engine::ParticleSystem> wetEffect;
    };

    using ColliderList = std::vector<Engine::Handle<Engine::Collider>>;

    static void Describe(Engine::Type<AnimalShowerEffects>& type);

    // All at and below it when it woke, inactive ones too.
    const ColliderList& Collider() const { return colliders; }

    // Parts without a mapping are skipped.
    void PlayEffect(Type type, const ColliderList& parts);
    // Unless it stops immediately, the particles in flight live out their time.
    void StopEffect(Type type, bool immediately, const ColliderList& parts);

    void Awake() override;

private:
    Engine::Handle<Engine::ParticleSystem> FindEffect(Type type, Engine::Handle<Engine::Collider> part) const;

    std::vector<EffectMapping> effectsMapping;
    ColliderList colliders;
};

}  // namespace Nestwell::GameLogic::Animals
