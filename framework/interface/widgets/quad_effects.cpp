/*
 * Mesh effects that rework the vertices of an interface element each time its mesh is built. Those
 * that treat letters as units take every four vertices in a row as one quad. Flip swaps texture
 * coordinates, the two bending effects move positions, and the typewriter changes alpha. The
 * typewriter alone keeps a running state: Update advances its time and requests a rebuild, and
 * ModifyMesh turns that time into visible letters.
 */
#include "framework/interface/widgets/quad_effects.hpp"

#include "engine/core/time.hpp"
#include "engine/core/type.hpp"

namespace Kavo::UI::Widgets::Effects {
namespace {

using Engine::MeshBuilder;
using Engine::UIVertex;
using Quad = std::span<UIVertex, 4>;

int QuadCount(const MeshBuilder& mesh) { return static_cast<int>(mesh.vertices.size() / Quad::extent); }

// Vertices that are left over at the end stay as they are.
template <class Visit>
void ForEachQuad(MeshBuilder& mesh, Visit visit) {
    for (int i = 0; i < QuadCount(mesh); ++i) visit(Quad(&mesh.vertices[i * Quad::extent], Quad::extent));
}

void Raise(Quad quad, float height) {
    for (UIVertex& vertex : quad) vertex.position.y += height;
}

// For a rectangle from -50 to 50, an x of 0 gives 0.5. A width of zero gives 0 instead of a
// division by zero.
float TimeAcross(const Engine::Rect& rect, float x) { return rect.width != 0 ? (x - rect.x) / rect.width : 0; }

}  // namespace

void Flip::Describe(Engine::Type<Flip>& type) {
    type.Base<MeshEffect>().Field("flipX", &Flip::flipX).Field("flipY", &Flip::flipY);
}

void Flip::ModifyMesh(MeshBuilder& mesh) {
    ForEachQuad(mesh, [this](Quad quad) {
        // Each flip trades the coordinates between neighbouring corners. With both set, every
        // corner ends up with those of the opposite one, whichever flip goes first.
        if (flipY) {
            std::swap(quad[0].uv, quad[1].uv);
            std::swap(quad[2].uv, quad[3].uv);
        }
        if (flipX) {
            std::swap(quad[0].uv, quad[3].uv);
            std::swap(quad[1].uv, quad[2].uv);
        }
    });
}

void VertexBendEffect::Describe(Engine::Type<VertexBendEffect>& type) {
    type.Base<MeshEffect>()
        .Field("scale", &VertexBendEffect::scale)
        .Field("amplitude", &VertexBendEffect::amplitude)
        .Field("phase", &VertexBendEffect::phase)
        .Field("keepCharacter", &VertexBendEffect::keepCharacter)
        .Field("keepBaseLine", &VertexBendEffect::keepBaseLine);
}

void VertexBendEffect::ModifyMesh(MeshBuilder& mesh) {
    // All four corners take the lift of the first one, so a letter moves without being distorted.
    // Otherwise each vertex gets its own lift and the letters bend too.
    if (keepCharacter) return ForEachQuad(mesh, [this](Quad quad) { Raise(quad, LiftAt(quad[0].position.x)); });
    for (UIVertex& vertex : mesh.vertices) vertex.position.y += LiftAt(vertex.position.x);
}

float VertexBendEffect::LiftAt(float x) const {
    // With an amplitude of 35 the lift runs from -35 to 35, or from 0 to 70 when the base line is
    // kept, so that nothing sinks below its old place.
    return std::sin(x * scale + phase) * amplitude + (keepBaseLine ? amplitude : 0);
}

void CurvedText::Describe(Engine::Type<CurvedText>& type) {
    type.Base<MeshEffect>()
        .Field("curve", &CurvedText::curve)
        .Field("multiplier", &CurvedText::multiplier)
        .Field("local", &CurvedText::local)
        .Field("alignAlongCurve", &CurvedText::alignAlongCurve);
}

void CurvedText::ModifyMesh(MeshBuilder& mesh) { local ? LowerLetters(mesh) : BendVertices(mesh); }

void CurvedText::BendVertices(MeshBuilder& mesh) const {
    constexpr float Step = 0.01f;
    const Engine::Rect rect = GetRectTransform().GetRect();
    for (UIVertex& vertex : mesh.vertices) {
        // Read before the rotation below changes x, so that the height belongs to the original
        // place in the text.
        const float time = TimeAcross(rect, vertex.position.x);
        if (alignAlongCurve) {
            const float degrees = std::atan2(HeightAt(time + Step) - HeightAt(time), Step) * Engine::Math::RadToDeg;
            vertex.position = Engine::AngleAxis(degrees, Engine::Axis::Forward) * vertex.position;
        }
        vertex.position.y += HeightAt(time);
    }
}

void CurvedText::LowerLetters(MeshBuilder& mesh) const {
    // Measured on the letters themselves, so the curve starts at the text's left edge however wide
    // the rectangle is.
    const Engine::Rect bounds = BoundsOf(mesh.vertices);
    ForEachQuad(mesh, [&](Quad quad) { Raise(quad, -HeightAt(TimeAcross(bounds, quad[0].position.x))); });
}

void TypewriterText::Describe(Engine::Type<TypewriterText>& type) {
    type.Base<MeshEffect>()
        .Field("playOnAwake", &TypewriterText::playOnAwake)
        .Field("secondsPerLetter", &TypewriterText::secondsPerLetter);
}

void TypewriterText::Play() {
    currentProgress = 0;
    isPlaying = true;
}

void TypewriterText::Stop() {
    currentProgress = Idle;
    isPlaying = false;
    // Update requests nothing once playing is off, so without this the hidden letters would stay
    // hidden until something else rebuilt the mesh.
    RequestRebuild();
}

void TypewriterText::Awake() {
    if (playOnAwake) Play();
}

void TypewriterText::Update() {
    if (!isPlaying) return;
    currentProgress += Engine::Time::DeltaTime();
    RequestRebuild();
}

void TypewriterText::ModifyMesh(MeshBuilder& mesh) {
    // Negative progress is the idle state. A time of zero for each letter also shows everything,
    // which avoids dividing by it.
    const bool showsAll = currentProgress < 0 || secondsPerLetter == 0;
    // With 0.25 seconds for each letter, a progress of 1 second shows the first 4.
    const int shown = showsAll ? QuadCount(mesh) : Engine::Math::ToInt(currentProgress / secondsPerLetter);
    int letter = 0;
    ForEachQuad(mesh, [&](Quad quad) {
        // Hidden letters stay in the mesh with zero alpha, so the quad count holds. Alpha is
        // overwritten, not scaled.
        for (UIVertex& vertex : quad) vertex.color.a = letter < shown ? 255 : 0;
        ++letter;
    });
    // The end is noticed here because only the mesh tells how many letters there are. Going idle
    // also stops the rebuilds from Update. An empty mesh ends at once.
    if (shown < QuadCount(mesh)) return;
    currentProgress = Idle;
    isPlaying = false;
}

}  // namespace Kavo::UI::Widgets::Effects
