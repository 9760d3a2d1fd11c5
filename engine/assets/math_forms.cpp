/*
 * Describes the engine's math values to the type system, so that content can give them in short
 * forms as well as field by field. Each Describe lists a type's fields and, where short forms
 * exist, attaches a reader from the anonymous namespace above it. Those readers look at the kind
 * of node, turn a scalar or short list into a value themselves and leave the plain form to
 * ReadFields. They must not call Read on their own value for that, because it would lead straight
 * back to the same reader. Vectors, rotations and colours also get a text property in a form that
 * their readers accept.
 */
#include "engine/assets/content_reader.hpp"
#include "engine/core/type.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/color.hpp"
#include "engine/math/curve.hpp"
#include "engine/math/gradient.hpp"
#include "engine/math/rect.hpp"

namespace Engine {
namespace {

template <glm::length_t N>
std::string VectorText(Vector<N> vector) {
    return fmt::format("[{}]", fmt::join(&vector[0], &vector[0] + N, ", "));
}

// One number stands for all components.
template <glm::length_t N>
void ReadVector(Vector<N>& vector, const ContentNode& node, ContentReader& reader) {
    // With N = 3 the scalar `2` gives (2, 2, 2). A list of two numbers is reported and leaves the
    // vector as it was.
    if (node.IsScalar()) {
        vector = Vector<N>(reader.Read<float>(node));
    } else if (node.IsList() && node.Size() != N) {
        reader.Error(node, fmt::format("expected {} numbers, found {}", N, node.Size()));
    } else {
        reader.ReadFields(node, vector);
    }
}

void ReadRotation(Quaternion& rotation, const ContentNode& node, ContentReader& reader) {
    // Four numbers are the raw x, y, z, w. A scalar is a turn about z, so `90` means the Euler
    // angles (0, 0, 90), and a list of any other length goes through ReadVector<3>, which reports
    // it unless it has three numbers.
    if (node.IsMap() || node.Size() == 4) return reader.ReadFields(node, rotation);
    rotation = FromEuler(node.IsScalar() ? Vector3(0, 0, reader.Read<float>(node)) : reader.Read<Vector3>(node));
}

void ReadColor(Color& color, const ContentNode& node, ContentReader& reader) {
    // Set before anything is read, so channels that a map leaves out, and a text that does not
    // parse, end as black instead of the old colour.
    color = Color::Black;
    if (node.IsList() || node.IsMap()) return reader.ReadFields(node, color);
    if (const auto parsed = ParseColor(node.Text())) {
        color = *parsed;
    } else {
        reader.Error(node, "expected a colour such as \"#ffcc00\", in quotes");
    }
}

template <class Key>
void ReadKeys(std::vector<Key>& keys, const ContentNode& node, ContentReader& reader) {
    reader.Read(node, keys);
    // Equal times pass: 0, 1, 1 is in order, while 0, 2, 1 is reported. The keys stay as read
    // either way; nothing sorts them.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) reader.Error(node, "expected keys in order of time");
}

// Keys that give no tangents are joined by straight lines.
void ReadCurve(AnimationCurve& curve, const ContentNode& node, ContentReader& reader) {
    if (node.IsMap()) return reader.ReadFields(node, curve);
    if (node.IsScalar()) {
        // A lone number is a constant curve: `0.5` becomes one key at time 0 with value 0.5.
        curve.keys = {{0, reader.Read<float>(node)}};
        return;
    }
    ReadKeys(curve.keys, node, reader);
    // The nodes are asked because a Keyframe does not tell whether its tangents were written. [[0,
    // 0], [1, 2]] is straightened, but a single key with a third entry turns this off for the
    // whole curve.
    if (std::ranges::all_of(node.Items(), [](const ContentNode& key) { return key.Size() <= 2; })) curve.Straighten();
}

void ReadGradient(Gradient& gradient, const ContentNode& node, ContentReader& reader) {
    if (node.IsMap()) return reader.ReadFields(node, gradient);
    if (node.IsScalar()) {
        gradient.keys = {{0, reader.Read<Color>(node)}};
        return;
    }
    ReadKeys(gradient.keys, node, reader);
}

}  // namespace

void Describe(Type<Vector2>& type) {
    // A list is read in the order of these calls, so swapping them would change what `[1, 2]`
    // means in existing content. The same holds for the types below.
    type.Named("Engine.Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
    type.Reader(&ReadVector<2>).Property(TextProperty, &VectorText<2>);
}

void Describe(Type<Vector3>& type) {
    type.Named("Engine.Vector3").Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
    type.Reader(&ReadVector<3>).Property(TextProperty, &VectorText<3>);
}

void Describe(Type<Vector4>& type) {
    type.Named("Engine.Vector4").Field("x", &Vector4::x).Field("y", &Vector4::y);
    type.Field("z", &Vector4::z).Field("w", &Vector4::w);
    type.Reader(&ReadVector<4>).Property(TextProperty, &VectorText<4>);
}

void Describe(Type<Quaternion>& type) {
    type.Named("Engine.Quaternion").Field("x", &Quaternion::x).Field("y", &Quaternion::y);
    type.Field("z", &Quaternion::z).Field("w", &Quaternion::w);
    type.Reader(&ReadRotation).Property(TextProperty, [](Quaternion value) { return VectorText(ToEuler(value)); });
}

void Describe(Type<Color>& type) {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
    // The quotes belong to the text, since a bare # would start a comment in YAML.
    type.Reader(&ReadColor).Property(TextProperty, [](Color color) { return fmt::format("\"{}\"", ToHex(color)); });
}

void Describe(Type<Rect>& type) {
    type.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
}

void Describe(Type<Bounds>& type) { type.Field("center", &Bounds::center).Field("extents", &Bounds::extents); }

void Describe(Type<Keyframe>& type) {
    // Time and value come first so that a key can be the pair `[time, value]`, the form that
    // ReadCurve joins by straight lines.
    type.Field("time", &Keyframe::time).Field("value", &Keyframe::value);
    type.Field("inTangent", &Keyframe::inTangent).Field("outTangent", &Keyframe::outTangent);
}

void Describe(Type<AnimationCurve>& type) { type.Field("keys", &AnimationCurve::keys).Reader(&ReadCurve); }

void Describe(Type<GradientKey>& type) { type.Field("time", &GradientKey::time).Field("color", &GradientKey::color); }

void Describe(Type<Gradient>& type) { type.Field("keys", &Gradient::keys).Reader(&ReadGradient); }

}  // namespace Engine
