#pragma once

#include <span>

#include "engine/math/matrix.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_settings.hpp"

namespace Engine {

struct Particle {
    // In the simulation's space.
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 0;
    float startSize = 0;
    Color startColor;
    float rotation = 0;
    float spin = 0;
    float swayPhase = 0;

    float Size(const ParticleSettings& settings) const;
    Color Tint(const ParticleSettings& settings) const;
};

// The birth, flight and death of one emitter's particles.
class ParticleSimulation {
public:
    // The settings must outlive the simulation; they may change at any time.
    explicit ParticleSimulation(const ParticleSettings& settings) : settings(settings) {}

    // Begins the delay and then the first cycle. Particles in flight stay.
    void Start();
    void Seed(std::uint64_t seed) { random.Seed(seed); }
    void StopEmitting() { emitting = false; }
    void Clear() { particles.clear(); }
    void Emit(int count, const Matrix4& localToWorld);
    void Advance(float deltaTime, const Matrix4& localToWorld);

    // Whether a cycle is running or still to come, whatever it emits.
    bool IsEmitting() const { return emitting; }
    // Seconds into the cycle.
    float Time() const { return time; }
    void SetTime(float seconds) { time = seconds; }
    std::span<const Particle> Particles() const { return particles; }

private:
    struct Launch {
        Vector3 position;
        Vector3 direction;
    };

    void RunCycles(float deltaTime, const Matrix4& localToWorld);
    void EmitUntil(float end, float timeLeftAtEnd, const Matrix4& localToWorld);
    void Spawn(float age, const Matrix4& localToWorld);
    Launch PickLaunch();
    float Pick(Spread spread) { return random.Range(spread.min, spread.max); }
    void Fly(Particle& particle, float deltaTime) const;

    const ParticleSettings& settings;
    std::vector<Particle> particles;
    RandomGenerator random;
    bool emitting = false;
    float delayLeft = 0;
    float time = 0;
    // The part of a particle that the rate has earned and not yet spent.
    float owed = 0;
    // The world's down, and the length of the emitter's unit, in the simulation's space.
    Vector3 down = Axis::Down;
    float unit = 1;
};

}  // namespace Engine
