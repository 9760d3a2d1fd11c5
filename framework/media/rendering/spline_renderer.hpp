#pragma once

#include "engine/core/owned.hpp"
#include "engine/math/spline.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::Rendering {

// Draws a flat ribbon along a curve in its object's x and y. Fewer than four points or two steps draw nothing.
class SplineRenderer final : public General::CachedComponent {
public:
    class CatmullRomSolver : public Engine::CatmullRomSpline {
    public:
        using CatmullRomSpline::CatmullRomSpline;

        // The sum of the chords between even steps of t, of which the first spans two. 0 below two steps.
        float GetSegmentedLength(int steps) const;
    };

    // Takes the place on the curve, from 0 to 1.
    using ColorFunction = Engine::Callback<Engine::Color(float)>;

    static void Describe(Engine::Type<SplineRenderer>& type);

    float Width() const { return width; }
    void SetWidth(float value);
    int Steps() const { return steps; }
    void SetSteps(int value) { steps = value; }
    // The first and the last only shape the ends. Call SetVerticesDirty after a change.
    std::vector<Engine::Vector3>& Points() { return points; }
    Engine::Color GetColor() const { return color; }
    void SetColor(Engine::Color value);
    // In place of the colour.
    const ColorFunction& ColorCallback() const { return colorCallback; }
    void SetColorCallback(ColorFunction value);
    void SetVerticesDirty() { verticesDirty = true; }

    Engine::Handle<Engine::MeshRenderer> GetMeshRenderer();
    // Follows the points, but measures its path only once, when it is first used.
    const CatmullRomSolver& Spline();
    Engine::Vector3 GetPointOnPath(float t) { return Spline().GetPointOnPath(t); }

    void OnEnable() override { GetMeshRenderer()->SetEnabled(true); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    int VertexCount() const { return points.size() >= 4 && steps >= 2 ? 2 * steps : 0; }
    void GenerateMesh(Engine::MeshData& data);
    float FadeAt(float distance, float pathLength) const;

    int steps = 10;
    float width = 1;
    // Repetitions of the texture for each unit of length.
    float uvTiling = 1;
    float fadeInDistance = 0;
    float fadeOutDistance = 0;
    std::vector<Engine::Vector3> points{{-2, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {-2, 0, 0}};
    Engine::Color color = Engine::Color::White;

    ColorFunction colorCallback;
    bool verticesDirty = true;
    std::optional<CatmullRomSolver> spline;
    Engine::Owned<Engine::Mesh> mesh;
    Engine::Handle<Engine::MeshRenderer> meshRenderer;
    Engine::Handle<Engine::MeshHolder> filter;
};

}  // namespace Kavo::Rendering
