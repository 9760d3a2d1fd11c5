/*
 * Turns the recent positions of a moving object into band meshes. Reset starts a trail; then, on
 * the callback that updateType picks, RebuildOn drops expired sections, emits new ones and writes
 * the drawable trails into one of two meshes. Subclasses decide how a section's perpendicular is
 * found: once as it is emitted, or while it is drawn. The pooled variant watches such a renderer
 * and gives its object back when the trail has run out or a time limit passes.
 */
#include "framework/media/rendering/trail_renderers.hpp"

#include "engine/core/type.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "framework/media/rendering/ribbon.hpp"

namespace Kavo::Rendering {

using Engine::Vector2;
using Engine::Vector3;
using Pooling::ObjectPoolManager;

void AbstractTrailRenderer::Describe(Engine::Type<AbstractTrailRenderer>& type) {
    using Self = AbstractTrailRenderer;
    type.Base<CachedComponent>()
        .Field("material", &Self::material)
        .Field("loop", &Self::loop)
        .Field("startWidth", &Self::startWidth)
        .Field("endWidth", &Self::endWidth)
        .Field("useCurvedWidth", &Self::useCurvedWidth)
        .Field("width", &Self::width)
        .Field("time", &Self::time)
        .Field("minVertexDistance", &Self::minVertexDistance)
        .Field("castShadows", &Self::castShadows)
        .Field("receivesShadows", &Self::receivesShadows)
        .Field("useLightProbes", &Self::useLightProbes)
        .Field("lightProbeAnchor", &Self::lightProbeAnchor)
        .Field("autoDestruct", &Self::autoDestruct)
        .Field("paused", &Self::paused)
        .Field("keepWidth", &Self::keepWidth)
        .Field("gradient", &Self::gradient)
        .Field("updateType", &Self::updateType)
        .Field("target", &Self::target)
        .Field("uvLengthScale", &Self::uvLengthScale)
        .Field("animatedUVs", &Self::animatedUVs)
        .Field("useTextureSheet", &Self::useTextureSheet)
        .Field("tileX", &Self::tileX)
        .Field("tileY", &Self::tileY)
        .Field("fps", &Self::fps)
        .Field("emit", &Self::emit)
        .Message("OnReturnedToPool", &Self::OnReturnedToPool);
}

void AbstractTrailRenderer::Awake() {
    widthScale = 1;
    Reset();
    currentMeshFilter = GetSceneObject().GetOrAddComponent<Engine::MeshHolder>();
    for (Engine::Owned<Engine::Mesh>& mesh : bufferedMeshes) {
        if (!mesh) mesh.Reset(Engine::Mesh::Create());
    }
    const auto renderer = GetSceneObject().GetOrAddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    renderer->castShadows = castShadows;
    renderer->receiveShadows = receivesShadows;
}

void AbstractTrailRenderer::Clear() {
    activeTrail = nullptr;
    for (auto& trail : trails) ObjectPoolManager::ReturnObject(std::move(trail));
    trails.clear();
    // Both meshes are emptied, since either may be the one on display.
    for (const Engine::Owned<Engine::Mesh>& mesh : bufferedMeshes) {
        if (mesh) ClearRibbons(mesh->Edit());
    }
}

void AbstractTrailRenderer::Reset() {
    if (activeTrail) activeTrail->active = false;
    // When paused, activeTrail goes on pointing to the ended trail, so without loop IsAlive still
    // goes by its time until Expire takes it away.
    if (paused) return;
    activeTrail = trails.emplace_back(ObjectPoolManager::CreateObject<Trail>()).get();
    activeTrail->active = true;
    activeTrail->startWidth = startWidth;
    activeTrail->endWidth = endWidth;
    activeTrail->keepWidth = keepWidth;
    activeTrail->useCurve = useCurvedWidth;
    activeTrail->width = width;
}

void AbstractTrailRenderer::OnReturnedToPool() {
    Clear();
    emit = true;
}

void AbstractTrailRenderer::RebuildOn(UpdateType moment) {
    if (moment != updateType) return;
    Engine::Mesh& mesh = *bufferedMeshes[currentMeshIndex];
    // Flipped after the mesh is chosen: with index 0 this pass writes mesh 0 and the next writes
    // mesh 1, while mesh 0 is still shown.
    currentMeshIndex = 1 - currentMeshIndex;
    if (useTextureSheet) AdvanceSheet();
    Expire();

    Engine::MeshData& data = mesh.Edit();
    ClearRibbons(data);
    for (const std::shared_ptr<Trail>& trail : trails) {
        trail->time += Engine::Time::DeltaTime();
        // Read before Emit, so a trail that gains its second section in this pass is first drawn
        // in the next one.
        const bool isDrawn = trail->sections.size() >= 2;
        if (emit && trail->active && IsAlive()) Emit(*trail);
        if (isDrawn) AddBand(*trail, data);
    }
    currentMeshFilter->SetSharedMesh(mesh);
}

void AbstractTrailRenderer::AdvanceSheet() {
    currentTime += Engine::Time::DeltaTime();
    // At 25 fps and 0.03 s a pass, the first pass reaches 0.75 and waits, the second reaches 1.5
    // and steps one frame. The surplus is dropped, and an fps of 0 never steps.
    if (currentTime * fps < 1) return;
    currentTime = 0;
    currentFrame = (currentFrame + 1) % (Tiles().x * Tiles().y);
}

void AbstractTrailRenderer::Expire() {
    for (std::shared_ptr<Trail>& trail : trails) {
        trail->ExpireSections(Engine::Time::Now(), time);
        // An active trail stays even when empty; an ended one goes once it has too few sections
        // for a band.
        if (trail->active || trail->sections.size() > 1) continue;
        // Cleared so that it does not point to a trail that the pool may hand out again.
        if (trail.get() == activeTrail) activeTrail = nullptr;
        ObjectPoolManager::ReturnObject(std::move(trail));
    }
    // The entries handed back are null by now; erasing them after the loop keeps its iterators
    // valid.
    std::erase(trails, nullptr);
}

void AbstractTrailRenderer::Emit(Trail& trail) {
    const Vector3 position = GetTransform().Position();
    // Measured from the last section rather than the last frame, so slow movement adds up until it
    // passes minVertexDistance.
    if (trail.sections.empty() ||
        Engine::SqrMagnitude(position - trail.sections.back()->point) > minVertexDistance * minVertexDistance) {
        OrientNewSection(trail.AddSection(position, Engine::Time::Now()));
    }
}

void AbstractTrailRenderer::AddBand(Trail& trail, Engine::MeshData& mesh) {
    // Sections stay in world space and vertices are local, so the old part of the band stays put
    // while the object moves.
    const Engine::Matrix4 worldToLocal = GetTransform().WorldToLocal();
    const int count = static_cast<int>(trail.sections.size());
    const int first = AddRibbon(mesh, count);
    if (HasNormals()) mesh.normals.resize(mesh.vertices.size());

    float fromHead = 0;
    // From the newest to the oldest, because fromHead grows along the way.
    for (int index = count - 1; index >= 0; --index) {
        OrientSection(trail, index);
        TrailSection& section = *trail.sections[index];
        section.update = false;
        fromHead += section.distance;
        const float age = Engine::Math::Clamp01((Engine::Time::Now() - section.time) / time);
        // A width below 0 has not been set yet, so with keepWidth it is worked out just once.
        if (!trail.keepWidth || section.width < 0) section.width = trail.HalfWidthAt(age);
        const float share = animatedUVs ? age : trail.length > 0 ? fromHead / trail.length : 0;
        const Vector3 toEdge = section.perpendicular * section.width * widthScale;

        for (const int edge : {0, 1}) {
            const int vertex = first + 2 * index + edge;
            mesh.vertices[vertex] = Engine::MultiplyPoint(worldToLocal, section.point + (edge == 0 ? toEdge : -toEdge));
            mesh.uvs[vertex] = TexturePoint(1 - share * uvLengthScale, static_cast<float>(edge));
            mesh.colors[vertex] = gradient.Evaluate(age);
            if (HasNormals()) mesh.normals[vertex] = Engine::MultiplyVector(worldToLocal, section.normal);
        }
    }
}

// A sheet's cells are counted in rows from the top.
Vector2 AbstractTrailRenderer::TexturePoint(float along, float across) const {
    if (!useTextureSheet) return {along, across};
    // Frame 5 of a sheet of 4 by 2 is cell (1, 1); along 1 and across 1 give (2, 2) / (4, 2), or
    // (0.5, 1), which is flipped to (0.5, 0).
    const Vector2 cell(currentFrame % Tiles().x, currentFrame / Tiles().x);
    const Vector2 point = (cell + Vector2(along, across)) / Vector2(Tiles());
    return {point.x, 1 - point.y};
}

void ExtendedTrailRenderer::Describe(Engine::Type<ExtendedTrailRenderer>& type) {
    type.Base<AbstractTrailRenderer>()
        .Field("targetCamera", &ExtendedTrailRenderer::targetCamera)
        .Field("faces", &ExtendedTrailRenderer::faces)
        .Field("alwaysFaces", &ExtendedTrailRenderer::alwaysFaces);
}

void ExtendedTrailRenderer::Awake() {
    AbstractTrailRenderer::Awake();
    if (!targetCamera) targetCamera = Engine::Camera::Main();
}

void ExtendedTrailRenderer::OrientSection(Trail& trail, int index) {
    const auto pointAt = [&](int i) {
        // At either end the section stands in for its missing neighbour, so with three sections
        // the newest takes point 1 minus point 2.
        return trail.sections[std::clamp(i, 0, static_cast<int>(trail.sections.size()) - 1)]->point;
    };
    TrailSection& section = *trail.sections[index];
    if (section.update) section.direction = pointAt(index - 1) - pointAt(index + 1);

    const bool facesCamera = !alwaysFaces && targetCamera;
    // A fixed direction needs the perpendicular only once; a camera may turn, so there it is
    // worked out at each drawing.
    if (!facesCamera && !section.update) return;
    const Vector3 facing = facesCamera ? targetCamera->GetTransform().Forward() : faces;
    section.perpendicular = Engine::Normalized(Engine::Cross(section.direction, facing));
}

// Both axes are taken at emission and not touched again, because OrientSection is not overridden:
// the band records how the object was turned at each point.
void AdvancedTrailRenderer::OrientNewSection(TrailSection& section) {
    section.perpendicular = GetTransform().Up();
    section.normal = GetTransform().Right();
}

void PoolExtendedTrailRenderer::Describe(Engine::Type<PoolExtendedTrailRenderer>& type) {
    type.Base<CachedComponent>()
        .Field("timeOut", &PoolExtendedTrailRenderer::timeOut)
        .Field("root", &PoolExtendedTrailRenderer::root)
        .Requires<ExtendedTrailRenderer>();
}

void PoolExtendedTrailRenderer::OnEnable() {
    expiredTime = 0;
    if (!root) root = GetSceneObject();
    if (!trailRenderer) trailRenderer = GetComponent<ExtendedTrailRenderer>();
    trailRenderer->Clear();
    // A renderer that was enabled first has just lost its new trail.
    if (trailRenderer->IsActiveAndEnabled()) trailRenderer->Reset();
}

void PoolExtendedTrailRenderer::Update() {
    if (timeOut > 0) expiredTime += Engine::Time::DeltaTime();
    // Without a time limit, a looping trail is never returned here, since IsAlive stays true for
    // it.
    if (!trailRenderer->IsAlive() || (timeOut > 0 && expiredTime >= timeOut))
        Pooling::SceneObjectPool::ReturnToPool(root);
}

}  // namespace Kavo::Rendering
