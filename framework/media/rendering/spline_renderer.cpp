/*
 * Builds a flat ribbon mesh along a smooth curve shaped by the given points. The setters just mark
 * the mesh dirty; LateUpdate makes missing parts and rebuilds once, however many changes came
 * before. GenerateMesh walks the curve in even steps of t, placing two vertices at each and
 * measuring the distance covered, which drives both texture coordinates and fading.
 */
#include "framework/media/rendering/spline_renderer.hpp"

#include "engine/core/type.hpp"
#include "framework/media/rendering/ribbon.hpp"

namespace Kavo::Rendering {

using Engine::Vector3;

// Adds up straight chords, so a bent curve comes out a little short. Fewer than 2 steps give 0.
float SplineRenderer::CatmullRomSolver::GetSegmentedLength(int steps) const {
    float length = 0;
    Vector3 previous = GetPoint(0);
    for (int step = 2; step <= steps; ++step) {
        const Vector3 point = GetPoint(static_cast<float>(step) / steps);
        length += Engine::Distance(std::exchange(previous, point), point);
    }
    return length;
}

void SplineRenderer::Describe(Engine::Type<SplineRenderer>& type) {
    type.Base<CachedComponent>()
        .Field("steps", &SplineRenderer::steps)
        .Field("width", &SplineRenderer::width)
        .Field("uvTiling", &SplineRenderer::uvTiling)
        .Field("fadeInDistance", &SplineRenderer::fadeInDistance)
        .Field("fadeOutDistance", &SplineRenderer::fadeOutDistance)
        .Field("points", &SplineRenderer::points)
        .Field("color", &SplineRenderer::color);
}

void SplineRenderer::SetWidth(float value) {
    width = value;
    SetVerticesDirty();
}

void SplineRenderer::SetColor(Engine::Color value) {
    color = value;
    SetVerticesDirty();
}

void SplineRenderer::SetColorCallback(ColorFunction value) {
    colorCallback = std::move(value);
    SetVerticesDirty();
}

Engine::Handle<Engine::MeshRenderer> SplineRenderer::GetMeshRenderer() {
    if (!meshRenderer) meshRenderer = GetSceneObject().GetOrAddComponent<Engine::MeshRenderer>();
    return meshRenderer;
}

const SplineRenderer::CatmullRomSolver& SplineRenderer::Spline() {
    if (!spline) spline.emplace(points);
    // Copied anew at each call, so edits to points reach a solver that already exists.
    spline->nodes = points;
    return *spline;
}

void SplineRenderer::LateUpdate() {
    if (!mesh) mesh.Reset(Engine::Mesh::Create());
    if (!filter) filter = GetSceneObject().GetOrAddComponent<Engine::MeshHolder>();
    filter->SetSharedMesh(mesh.Get());
    if (std::exchange(verticesDirty, false) || std::ssize(mesh->Vertices()) != VertexCount())
        GenerateMesh(mesh->Edit());
}

void SplineRenderer::OnDisable() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

void SplineRenderer::GenerateMesh(Engine::MeshData& data) {
    ClearRibbons(data);
    if (VertexCount() == 0) return;
    // The mesh was just cleared, so the ribbon starts at vertex 0 and the indices below need no
    // offset.
    AddRibbon(data, steps);

    const CatmullRomSolver& curve = Spline();
    const float pathLength = curve.GetSegmentedLength(steps);
    Vector3 previous = curve.GetPoint(0);
    float distance = 0;
    for (int step = 0; step < steps; ++step) {
        // Dividing by steps - 1 puts the last pair at the curve's end: 5 steps give 0, 0.25, 0.5,
        // 0.75 and 1.
        const float t = static_cast<float>(step) / (steps - 1);
        const Vector3 point = curve.GetPoint(t);
        const Vector3 side =
            Engine::Normalized(Engine::Cross(Engine::Axis::Forward, curve.GetVelocity(t))) * width / 2.0f;
        distance += Engine::Distance(std::exchange(previous, point), point);
        Engine::Color tint = colorCallback ? colorCallback(t) : color;
        tint.a *= FadeAt(distance, pathLength);

        for (const int edge : {0, 1}) {
            data.vertices[2 * step + edge] = point + (edge == 0 ? -side : side);
            data.uvs[2 * step + edge] = {distance * uvTiling, edge};
            data.colors[2 * step + edge] = tint;
        }
    }
}

// Fading in wins where the two ranges overlap. With a length of 10 and a fade-out of 4, distance 9
// gives 0.25. A fade-in of 0 never reaches its division, as the distance is never negative.
float SplineRenderer::FadeAt(float distance, float pathLength) const {
    if (distance < fadeInDistance) return distance / fadeInDistance;
    return fadeOutDistance > 0 ? Engine::Math::Clamp01((pathLength - distance) / fadeOutDistance) : 1;
}

}  // namespace Kavo::Rendering
