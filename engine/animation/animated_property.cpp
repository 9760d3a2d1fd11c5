/*
 * Ties the names that clips use to functions that read and write one property of a component as
 * four numbers. `Property` fills a row of the `Properties` table from a getter and a setter, and
 * `Find` looks a row up by name. A caller asks the row for its `holder`, then hands that component
 * to `read` or `write`, which pack and unpack the value by the row's `Kind`.
 */
#include "engine/animation/animated_property.hpp"

#include <algorithm>

#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Engine {
namespace {

using Kind = AnimatedProperty::Kind;

Vector4 Pack(float value) { return {value, 0, 0, 0}; }
Vector4 Pack(Vector2 value) { return {value, 0, 0}; }
Vector4 Pack(Vector3 value) { return {value, 0}; }
Vector4 Pack(Quaternion value) { return {value.x, value.y, value.z, value.w}; }
Vector4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

// `if constexpr` keeps one branch for each `K`, so `auto` takes that branch's type. Plain ifs
// would give conflicting return types.
template <Kind K>
auto Unpack(Vector4 value) {
    // A blended switch can lie between 0 and 1: 0.4 is still off, 0.5 is on.
    if constexpr (K == Kind::Switch) return value.x >= 0.5f;
    if constexpr (K == Kind::Number) return value.x;
    if constexpr (K == Kind::Vector2) return Vector2(value);
    if constexpr (K == Kind::Vector3) return Vector3(value);
    if constexpr (K == Kind::Rotation) return FromXyzw(value.x, value.y, value.z, value.w);
    if constexpr (K == Kind::Color) return Color{value.x, value.y, value.z, value.w};
}

template <class Holder, Kind K, auto Getter, auto Setter>
constexpr AnimatedProperty Property(std::string_view name) {
    // Getter and setter are template arguments, so the lambdas capture nothing and convert to
    // plain function pointers. The casts are unchecked and hold only for a component that this
    // row's `holder` gave.
    return {
        name, K, [](const SceneObject& object) -> Component* { return object.GetComponent<Holder>().Get(); },
        [](const Component& holder) { return Pack(std::invoke(Getter, static_cast<const Holder&>(holder))); },
        [](Component& holder, Vector4 value) { std::invoke(Setter, static_cast<Holder&>(holder), Unpack<K>(value)); }};
}

float IsActive(const Transform& transform) { return transform.GetSceneObject().IsActiveSelf() ? 1 : 0; }
void SetActive(Transform& transform, bool value) { transform.GetSceneObject().SetActive(value); }

constexpr AnimatedProperty Properties[] = {
    Property<Transform, Kind::Vector3, &Transform::LocalPosition, &Transform::SetLocalPosition>("position"),
    Property<Transform, Kind::Rotation, &Transform::LocalRotation, &Transform::SetLocalRotation>("rotation"),
    Property<Transform, Kind::Vector3, &Transform::LocalScale, &Transform::SetLocalScale>("scale"),
    Property<Transform, Kind::Switch, &IsActive, &SetActive>("active"),
    Property<RectTransform, Kind::Vector2, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(
        "anchoredPosition"),
    Property<RectTransform, Kind::Vector2, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta>("sizeDelta"),
    Property<CanvasGroup, Kind::Number, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("alpha"),
    Property<Graphic, Kind::Color, &Graphic::GetColor, &Graphic::SetColor>("color"),
    Property<Image, Kind::Number, &Image::FillAmount, &Image::SetFillAmount>("fillAmount"),
};

}  // namespace

std::span<const AnimatedProperty> AnimatedProperty::All() { return Properties; }

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
    const auto* found = std::ranges::find(Properties, name, &AnimatedProperty::name);
    return found == std::end(Properties) ? nullptr : found;
}

// A quaternion and its negative are the same rotation, so `to` is flipped when that makes the way
// shorter. Unflipped, halfway from (0, 0, 0, 1) to (0, 0, 0, -1) would be all zeros, with no
// length to normalise. Mixing two different unit quaternions gives one shorter than 1, hence the
// normalising.
Vector4 AnimatedProperty::Blend(Vector4 from, Vector4 to, float t) const {
    if (kind != Kind::Rotation) return glm::mix(from, to, t);
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, t));
}

}  // namespace Engine
