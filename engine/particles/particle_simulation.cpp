/*
 * Simulates the particles of one emitter: it spawns them over time, moves them and removes them
 * when their lifetime is over. Advance does a frame's work in order: it sets the direction and
 * scale of gravity, flies and removes the old particles, uses up the delay and lets RunCycles
 * emit. RunCycles splits the time at the ends of cycles, and EmitUntil spawns what falls due in
 * each piece. Spawn and Advance share Fly, so a particle born partway through a frame catches up
 * by the same motion.
 */
#include "engine/particles/particle_simulation.hpp"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Without a lower limit, a looping effect of zero duration would never use up its time in
// RunCycles.
constexpr float ShortestCycle = 0.01f;
constexpr float SwayRadiansPerSecond = 4;

}  // namespace

// The division is sound because Spawn keeps only particles younger than their lifetime, which is
// therefore above zero. A curve below zero counts as zero.
float Particle::Size(const ParticleSettings& settings) const {
    if (settings.sizeOverLife.keys.empty()) return startSize;
    return startSize * std::max(settings.sizeOverLife.Evaluate(age / lifetime), 0.0f);
}

Color Particle::Tint(const ParticleSettings& settings) const {
    return startColor * settings.colorOverLife.Evaluate(age / lifetime);
}

// Particles already in flight stay; only the clock, the delay and the fraction owed begin again.
void ParticleSimulation::Start() {
    emitting = true;
    delayLeft = settings.delay;
    time = owed = 0;
}

void ParticleSimulation::Emit(int count, const Matrix4& localToWorld) {
    // The cap keeps a huge count from looping on after no more particles fit.
    for (int i = 0; i < std::min(count, settings.maxParticles); ++i) Spawn(0, localToWorld);
}

void ParticleSimulation::Advance(float deltaTime, const Matrix4& localToWorld) {
    // Written this way round, the test also turns away NaN.
    if (!(deltaTime > 0)) return;
    const bool local = settings.space == SimulationSpace::Local;
    // Multiplying with the vector on the left applies the transposed matrix, which undoes the
    // rotation: world down is expressed in the emitter's own axes.
    down = local ? Normalized(Axis::Down * glm::mat3(localToWorld) / Magnitude(localToWorld[0])) : Axis::Down;
    unit = local ? 1 : Magnitude(localToWorld[0]);

    for (Particle& particle : particles) Fly(particle, deltaTime);
    // Removing the dead before emitting makes room under maxParticles. New particles come after
    // the flight above, since Spawn ages them itself and they would otherwise move twice.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // With 0.3 seconds of delay left and a step of 0.5, 0.3 is waited and 0.2 goes into emitting.
    const float waited = Math::Clamp(delayLeft, 0, deltaTime);
    delayLeft -= waited;
    RunCycles(deltaTime - waited, localToWorld);
}

void ParticleSimulation::RunCycles(float deltaTime, const Matrix4& localToWorld) {
    const float duration = std::max(settings.duration, ShortestCycle);
    // Whole cycles whose particles would be dead by now leave no trace.
    const float remembered = std::max(settings.lifetime.min, settings.lifetime.max) + duration;
    // With a duration of 1 and a longest lifetime of 1, a step of 10.25 becomes 2 + 0.25. Only
    // whole cycles are dropped, so the position within the cycle stays right.
    if (settings.loop && deltaTime > remembered) deltaTime = remembered + std::fmod(deltaTime - remembered, duration);

    while (emitting && deltaTime > 0) {
        // At time 0.75 of a duration of 1, a step of 0.5 first emits up to 1 with 0.25 left over,
        // then starts again at 0 and emits up to 0.25. An effect that does not loop stops at the
        // first end.
        const float untilEnd = std::max(duration - time, 0.0f);
        if (deltaTime < untilEnd) return EmitUntil(time + deltaTime, 0, localToWorld);
        deltaTime -= untilEnd;
        EmitUntil(duration, deltaTime, localToWorld);
        if (settings.loop) time = 0;
        emitting = settings.loop;
    }
}

// Each particle is aged from the moment at which it was due, so a stream is even at any frame rate.
void ParticleSimulation::EmitUntil(float end, float timeLeftAtEnd, const Matrix4& localToWorld) {
    // The clock moves on even when nothing is to be emitted.
    const float start = std::exchange(time, end);
    if (!settings.emit) return;

    for (const ParticleBurst& burst : settings.bursts) {
        // The start is included and the end is not, so a burst on the border of two steps fires
        // once.
        if (burst.time < start || burst.time >= end) continue;
        for (int i = 0; i < std::min(burst.count, settings.maxParticles); ++i)
            Spawn(end - burst.time + timeLeftAtEnd, localToWorld);
    }
    if (!(settings.rate > 0)) return;
    // At a rate of 8 with 0.5 owed, a span of 0.25 makes 2.5: two particles are due and 0.5 stays
    // owed. Their ages at the end are 1.5 / 8 = 0.1875 and 0.5 / 8 = 0.0625, oldest first. Whole
    // particles above the cap are dropped, not carried over.
    owed += settings.rate * (end - start);
    const int due = std::min(Math::FloorToInt(owed), settings.maxParticles);
    owed -= std::floor(owed);
    for (int i = due - 1; i >= 0; --i)
        Spawn((owed + static_cast<float>(i)) / settings.rate + timeLeftAtEnd, localToWorld);
}

void ParticleSimulation::Spawn(float age, const Matrix4& localToWorld) {
    if (std::ssize(particles) >= settings.maxParticles) return;
    const Launch launch = PickLaunch();
    const int colorCount = static_cast<int>(settings.colors.size());
    Particle particle{.position = launch.position,
                      .velocity = launch.direction * Pick(settings.speed),
                      .lifetime = Pick(settings.lifetime),
                      .startSize = Pick(settings.size),
                      .startColor = colorCount > 0 ? settings.colors[random.Range(0, colorCount)] : Color::White,
                      .rotation = Pick(settings.rotation),
                      .spin = Pick(settings.spin),
                      .swayPhase = random.Range(0.0f, 2 * Math::Pi)};
    // World particles take the emitter's placement once, at birth, and so do not follow it later.
    if (settings.space == SimulationSpace::World) {
        particle.position = MultiplyPoint(localToWorld, particle.position);
        particle.velocity = MultiplyVector(localToWorld, particle.velocity);
        particle.startSize *= Magnitude(localToWorld[0]);
    }
    Fly(particle, age);
    if (particle.age < particle.lifetime) particles.push_back(particle);
}

ParticleSimulation::Launch ParticleSimulation::PickLaunch() {
    const float turn = random.Range(0.0f, 2 * Math::Pi);
    const Vector3 level(std::cos(turn), 0, std::sin(turn));
    switch (settings.shape) {
        case EmitterShape::Cone: {
            // The square root spreads births evenly over the disc: a quarter of them fall within
            // half the radius, which holds a quarter of the area. The tilt grows with the distance
            // from the centre, up to the full angle at the rim.
            const float out = std::sqrt(random.Value());
            const float tilt = settings.angle * Math::DegToRad * out;
            return {level * out * settings.radius, Axis::Up * std::cos(tilt) + level * std::sin(tilt)};
        }
        case EmitterShape::Sphere:
        case EmitterShape::Dome: {
            Vector3 direction = random.OnUnitSphere();
            if (settings.shape == EmitterShape::Dome) direction.y = std::abs(direction.y);
            // The cube root does the same for a volume: an eighth of the births fall within half
            // the radius.
            return {direction * settings.radius * std::cbrt(random.Value()), direction};
        }
        case EmitterShape::Ring: return {level * settings.radius, level};
        case EmitterShape::Circle: {
            const Vector3 upright(level.x, level.z, 0);
            return {upright * settings.radius, upright};
        }
        case EmitterShape::Box: break;
    }
    const Vector3 place{random.Value(), random.Value(), random.Value()};
    // Centres the box on the emitter, so each side reaches half its length either way.
    return {(place - 0.5f) * settings.box, Axis::Up};
}

// Integrated exactly, so one long step lands where many short ones do.
void ParticleSimulation::Fly(Particle& particle, float deltaTime) const {
    const Vector3 pull = down * settings.gravity * unit;
    // Very small drag takes the plain formula, as the other divides by it.
    if (settings.drag > 0.01f) {
        const Vector3 terminal = pull / settings.drag;
        // The share of the difference from terminal velocity that disappears: with drag 1 over one
        // second, 1 - 1/e, about 0.63. For tiny exponents, expm1 keeps digits that a subtraction
        // from 1 would lose.
        const float lost = -std::expm1(-settings.drag * deltaTime);
        // The position comes first because it needs the velocity from before the step.
        particle.position += terminal * deltaTime + (particle.velocity - terminal) * (lost / settings.drag);
        particle.velocity += (terminal - particle.velocity) * lost;
    } else {
        particle.position += (particle.velocity + pull * (deltaTime / 2)) * deltaTime;
        particle.velocity += pull * deltaTime;
    }
    if (settings.sway != 0) {
        const float phase = particle.swayPhase + SwayRadiansPerSecond * deltaTime;
        // Adding the difference of two sines makes the steps sum to the same path however time is
        // divided, and a particle does not jump aside at birth.
        particle.position.x += (std::sin(phase) - std::sin(particle.swayPhase)) * settings.sway * unit;
        particle.swayPhase = phase;
    }
    particle.rotation += particle.spin * deltaTime;
    particle.age += deltaTime;
}

}  // namespace Engine
