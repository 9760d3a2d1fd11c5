#pragma once

#include "engine/particles/particle_simulation.hpp"
#include "engine/render/renderer.hpp"

namespace Engine {

enum class ParticleFacing {
    Camera,
    Up,  // Lying flat, like a ripple.
};

// Emits particles and draws them as small pictures. "With children" means the systems on all objects below too.
// The settings are its own fields, and may be changed while it plays. Disabling it stops and clears it.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    static void Describe(Type<ParticleSystem>& type);

    // Resumes after a pause; starts afresh when it had stopped emitting; otherwise changes nothing.
    void Play(bool withChildren = true);
    // Particles in flight live out their time.
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds particles at once, playing or not.
    void Emit(int count);
    // Moves on by `seconds` at once. A system that was not playing is left paused. With `fixedTimeStep` it moves in
    // whole physics steps, and what is left over counts towards the next call.
    void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

    // From Play until Stop, Pause or the death of its last particle.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    // While it has particles or may still emit some.
    bool IsAlive(bool withChildren = true) const;

    // Seconds into the cycle.
    float Time() const { return simulation.Time(); }
    void SetTime(float seconds) { simulation.SetTime(seconds); }
    std::span<const Particle> Particles() const { return simulation.Particles(); }
    int ParticleCount() const { return static_cast<int>(Particles().size()); }
    Vector3 WorldPositionOf(const Particle& particle) const;

    Bounds GetBounds() const override;
    void AddDraws(const View& view, std::vector<Draw>& draws) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool playOnAwake = true;
    // A soft dot when there is none.
    Handle<Texture> texture;
    // Adds light rather than covering. A material, if it has one, decides this itself.
    bool glow = false;
    ParticleFacing facing = ParticleFacing::Camera;
    // Off for a system that only gives other things their places.
    bool visible = true;

private:
    enum class State { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void SimulateAlone(float seconds, bool restart, bool fixedTimeStep);
    void Advance(float seconds);
    bool IsSpent() const { return !simulation.IsEmitting() && Particles().empty(); }
    Matrix4 SimulationToWorld() const;
    void BuildMesh(const View& view);

    ParticleSimulation simulation{*this};
    State state = State::Stopped;
    float unsimulated = 0;
    Handle<Mesh> mesh;
};

}  // namespace Engine
