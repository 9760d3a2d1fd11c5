/*
 * Describes a particle system's settings to the content reader, moves its simulation on, and draws
 * what is in flight as one mesh of quads. Two paths lead to the same Advance: Update brings the
 * frame's time, Simulate a time of the caller's choosing. A pause holds back Update alone. Once
 * the simulation neither emits nor holds particles, Advance sets the state to Stopped.
 */
#include "engine/particles/particle_system.hpp"

#include "engine/assets/content_reader.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

constexpr std::array<Vector2, 4> QuadCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

void ReadSpread(Spread& spread, const ContentNode& node, ContentReader& reader) {
    if (!node.IsScalar()) return reader.ReadFields(node, spread);
    spread = reader.Read<float>(node);
}

// Replaces the whole list, so a bare 30 leaves one burst of 30 particles at the default time.
void ReadBurst(ParticleSystem& system, const ContentNode& node, ContentReader& reader) {
    system.bursts = {{.count = reader.Read<int>(node)}};
}

void ReadColor(ParticleSystem& system, const ContentNode& node, ContentReader& reader) {
    system.colors = {reader.Read<Color>(node)};
}

}  // namespace

void Describe(Type<Spread>& type) { type.Field("min", &Spread::min).Field("max", &Spread::max).Reader(&ReadSpread); }

void Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<Renderer>()
        .Field("playOnAwake", &Self::playOnAwake)
        .Field("duration", &Self::duration)
        .Field("loop", &Self::loop)
        .Field("delay", &Self::delay)
        .Field("space", &Self::space)
        .Field("maxParticles", &Self::maxParticles)
        .Field("emit", &Self::emit)
        .Field("rate", &Self::rate)
        .Field("bursts", &Self::bursts)
        .Key("burst", &ReadBurst)
        .Field("shape", &Self::shape)
        .Field("radius", &Self::radius)
        .Field("angle", &Self::angle)
        .Field("box", &Self::box)
        .Field("lifetime", &Self::lifetime)
        .Field("speed", &Self::speed)
        .Field("size", &Self::size)
        .Field("rotation", &Self::rotation)
        .Field("spin", &Self::spin)
        .Field("colors", &Self::colors)
        .Key("color", &ReadColor)
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag)
        .Field("sway", &Self::sway)
        .Field("colorOverLife", &Self::colorOverLife)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("texture", &Self::texture)
        .Field("glow", &Self::glow)
        .Field("facing", &Self::facing)
        .Field("visible", &Self::visible);
}

// The const_cast lets const queries such as IsAlive share this with the calls that change the
// systems. The pointers are raw, so use the list at once and do not keep it.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    std::vector<ParticleSystem*> family;
    for (const Handle<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(true)) {
        family.push_back(system.Get());
    }
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (!system->IsEnabled() || !system->GetSceneObject().IsActiveInHierarchy()) continue;
        // A system paused after its emission ended, with particles still in flight, also counts as
        // resuming. Without this test it would begin a new cycle instead of letting them finish.
        const bool resumes = system->IsPaused() && !system->IsSpent();
        if (!resumes && !system->simulation.IsEmitting()) system->simulation.Start();
        system->state = State::Playing;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->simulation.StopEmitting();
        // This also lifts a pause: Update moves a stopped system on while it has particles, so
        // those that were held fly again.
        system->state = State::Stopped;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (!system->IsSpent()) system->state = State::Paused;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->simulation.Clear();
}

void ParticleSystem::Emit(int count) { simulation.Emit(count, GetTransform().LocalToWorld()); }

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (system->GetSceneObject().IsActiveInHierarchy()) system->SimulateAlone(seconds, restart, fixedTimeStep);
    }
}

void ParticleSystem::SimulateAlone(float seconds, bool restart, bool fixedTimeStep) {
    if (restart) simulation.Clear();
    if (restart || IsSpent()) {
        simulation.Start();
        unsimulated = 0;
    }
    // Unless it was playing, the system is held here, or the next Update would carry it past the
    // time asked for.
    if (!IsPlaying()) state = State::Paused;

    // One long step lands where many short ones do, so the steps only decide how far it gets.
    unsimulated += std::max(seconds, 0.0f);
    const float step = Engine::Time::FixedDeltaTime();
    // With a step of 0.02, 0.05 seconds give floor(2.501) = 2 steps: 0.04 is simulated and 0.01
    // waits. The 0.001 keeps a quotient such as 2.9999 from losing a step to rounding; the
    // remainder may then be slightly negative, which the next call evens out.
    const float due = fixedTimeStep ? std::floor(unsimulated / step + 0.001f) * step : unsimulated;
    unsimulated -= due;
    Advance(due);
}

void ParticleSystem::Advance(float seconds) {
    simulation.Advance(seconds, GetTransform().LocalToWorld());
    if (IsSpent()) state = State::Stopped;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    return !IsSpent() || (withChildren && !std::ranges::all_of(Family(true), &ParticleSystem::IsSpent));
}

void ParticleSystem::Awake() { simulation.Seed(Random::Shared().NextBits()); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    // Stopped is not excluded, as particles left by Stop or added by Emit must still age and die.
    if (!IsPaused() && !IsSpent()) Advance(Engine::Time::DeltaTime());
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(false);
    // Stop leaves particles in flight, and without Update they would hang unmoved until the system
    // was enabled again.
    Clear(false);
}

void ParticleSystem::OnDestroy() {
    Renderer::OnDestroy();
    Destroy(mesh);
}

Matrix4 ParticleSystem::SimulationToWorld() const {
    return space == SimulationSpace::Local ? GetTransform().LocalToWorld() : Matrix4();
}

Vector3 ParticleSystem::WorldPositionOf(const Particle& particle) const {
    return MultiplyPoint(SimulationToWorld(), particle.position);
}

Bounds ParticleSystem::GetBounds() const {
    if (Particles().empty()) return {GetTransform().Position()};
    // Starts at a particle rather than at a default box, which would draw the simulation's origin
    // into the bounds.
    Bounds box{Particles()[0].position};
    for (const Particle& particle : Particles()) box.Encapsulate({particle.position, Vector3(particle.Size(*this))});
    return box.Transformed(SimulationToWorld());
}

void ParticleSystem::AddDraws(const View& view, std::vector<Draw>& draws) {
    if (!visible || Particles().empty()) return;
    // Quads that face the camera differ from view to view, so the mesh is built anew for each.
    BuildMesh(view);
    const Material* material = MaterialInUse(0);
    if (!material) material = Material::Plain(glow ? "Particles/Additive" : "Particles/Alpha").Get();
    draws.push_back({.mesh = mesh.Get(),
                     .material = material,
                     .texture = texture,
                     .sortKey = SortKeyAt(view.DepthOf(GetTransform().Position()))});
}

void ParticleSystem::BuildMesh(const View& view) {
    const Matrix4 toWorld = SimulationToWorld();
    // The x axis alone sets the scale: a local emitter scaled by 2, 1, 1 draws its quads twice as
    // large both ways.
    const float scale = Magnitude(toWorld[0]);
    const bool liesFlat = facing == ParticleFacing::Up;
    const Vector3 right = (liesFlat ? Axis::Right : Vector3(view.cameraToWorld[0])) * scale;
    const Vector3 up = (liesFlat ? Axis::Forward : Vector3(view.cameraToWorld[1])) * scale;

    MeshData data{.subMeshes = {{}}};
    for (const Particle& particle : Particles()) {
        const Vector3 center = MultiplyPoint(toWorld, particle.position);
        const float turn = particle.rotation * Math::DegToRad;
        const Vector2 along = Vector2(std::cos(turn), std::sin(turn)) * particle.Size(*this);
        // Turns the quad's two edges clockwise within the plane of right and up. With size 2 and
        // rotation 90, along is (0, 2), so across points 2 down and upward points 2 to the right.
        const Vector3 across = right * along.x - up * along.y, upward = up * along.x + right * along.y;

        // Must be taken before the corners are added. The third particle starts at 8 and gets the
        // triangles 8, 9, 10 and 8, 10, 11, which relies on QuadCorners running around the edge.
        const int first = static_cast<int>(data.vertices.size());
        for (const int corner : {0, 1, 2, 0, 2, 3}) data.subMeshes[0].push_back(first + corner);
        for (const Vector2& uv : QuadCorners) {
            data.vertices.push_back(center + across * (uv.x - 0.5f) + upward * (uv.y - 0.5f));
            data.uvs.push_back(uv);
        }
        // Fills only the four new entries; earlier particles keep their colours.
        data.colors.resize(data.vertices.size(), particle.Tint(*this));
    }
    if (!mesh) mesh = Mesh::Create();
    mesh->Edit() = std::move(data);
}

}  // namespace Engine
