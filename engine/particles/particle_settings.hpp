#pragma once

#include <vector>

#include "engine/math/curve.hpp"
#include "engine/math/gradient.hpp"

namespace Engine {

template <class T>
class Type;

// A number drawn afresh for each particle. Content gives one number or `[min, max]`.
struct Spread {
    float min = 0;
    float max = 0;

    Spread() = default;
    Spread(float value) : min(value), max(value) {}
    Spread(float min, float max) : min(min), max(max) {}

    bool operator==(const Spread&) const = default;
};

// Where particles are born and which way they set off.
enum class EmitterShape {
    Cone,    // From a level disc, upwards, fanning out by the angle.
    Sphere,  // From inside a ball, outwards.
    Dome,    // From the upper half of a ball, outwards.
    Ring,    // From a level circle, outwards.
    Circle,  // From an upright circle, outwards: the shape for a burst on a canvas.
    Box,     // From inside a box, upwards.
};

enum class SimulationSpace {
    Local,  // Particles move with their emitter.
    World,  // Particles stay behind.
};

struct ParticleBurst {
    float time = 0;
    int count = 10;
};

void Describe(Type<Spread>& type);
void Describe(Type<ParticleBurst>& type);

// Lengths are in the emitter's units, so scaling its object scales the whole effect.
struct ParticleSettings {
    float duration = 1;
    bool loop = true;
    float delay = 0;
    SimulationSpace space = SimulationSpace::Local;
    int maxParticles = 500;

    bool emit = true;
    // Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float angle = 25;
    Vector3 box{1};

    Spread lifetime = 1;
    Spread speed = 1;
    Spread size = 0.25f;
    // Degrees, and degrees a second, clockwise.
    Spread rotation;
    Spread spin;
    // Each particle takes one of them; white when there are none.
    std::vector<Color> colors;

    // Downward acceleration; below zero, particles rise.
    float gravity = 0;
    // How quickly speed is lost: with 1, about two thirds of it each second.
    float drag = 0;
    // How far particles drift from side to side.
    float sway = 0;
    // Factors from birth (0) to death (1).
    Gradient colorOverLife;
    AnimationCurve sizeOverLife;
};

}  // namespace Engine
