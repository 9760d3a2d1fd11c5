#pragma once

#include <memory>

#include "engine/core/callback.hpp"
#include "engine/core/flags.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/spline.hpp"

namespace Engine {

class Transform;

// One thing that a tween moves.
class TweenProperty {
public:
    virtual ~TweenProperty() = default;

    // Reads the present value, which is the start, or with `from` the end.
    virtual void Prepare(bool from) = 0;
    // 0 is the start and 1 the end; some eases go beyond both.
    virtual void Apply(float progress) = 0;
};

enum class ShakeType { Position = 1, Scale = 2, Eulers = 4 };
ENGINE_FLAGS(ShakeType);

struct TweenOptions {
    // The given value is an offset from the present one.
    bool relative = false;
    // For the position and rotation of a transform.
    bool local = false;
};

// The properties to hand to Tween::Add. One whose object is missing or gone does nothing.
namespace Tweened {

// T is float, int, Vector2, Vector3, Quaternion or Color.
template <class T>
std::unique_ptr<TweenProperty> Value(Callback<T()> read, Callback<void(T)> write, T end, TweenOptions options = {});

// By an object's getter and setter. `object` is a pointer or a handle.
template <class Pointer, class Getter, class Setter,
          class Class = std::remove_reference_t<decltype(*std::declval<Pointer>())>,
          class T = std::remove_cvref_t<std::invoke_result_t<Getter, Class&>>>
std::unique_ptr<TweenProperty> Property(Pointer object, Getter getter, Setter setter, std::type_identity_t<T> end,
                                        TweenOptions options = {}) {
    if (!object) return Value<T>(nullptr, nullptr, end);
    return Value<T>(Bind(object, getter), Bind(object, setter), end, options);
}

std::unique_ptr<TweenProperty> Position(Handle<Transform> transform, Vector3 end, TweenOptions options = {});
std::unique_ptr<TweenProperty> Rotation(Handle<Transform> transform, Quaternion end, TweenOptions options = {});
std::unique_ptr<TweenProperty> EulerAngles(Handle<Transform> transform, Vector3 end, TweenOptions options = {});
std::unique_ptr<TweenProperty> Scale(Handle<Transform> transform, Vector3 end, TweenOptions options = {});

// At constant speed, without turning.
std::unique_ptr<TweenProperty> Path(Handle<Transform> transform, CatmullRomSpline path, TweenOptions options = {});

// A random offset of up to `magnitude` that fades as the tween proceeds, drawn anew at every `frameMod`th step.
// At the tween's start and end the transform is at rest.
std::unique_ptr<TweenProperty> Shake(Handle<Transform> transform, Vector3 magnitude, ShakeType type, int frameMod = 1,
                                     TweenOptions options = {});

}  // namespace Tweened
}  // namespace Engine
