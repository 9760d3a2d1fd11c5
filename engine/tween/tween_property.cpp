/*
 * Builds the properties that a tween moves. Each holds callbacks that read and write a value:
 * Prepare reads the present value as a starting point, and Apply writes the value for a given
 * progress. The functions in Tweened pick the callbacks for a transform, in local or world space,
 * and pair them with a blend, a path or a shake. Prepare has to run before the first Apply, which
 * the tween takes care of.
 */
#include "engine/tween/tween_property.hpp"

#include "engine/math/random.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

// Progress may leave 0..1, as the elastic and back eases do; the value then overshoots.
template <class T>
T Blend(T start, T end, float progress) {
    return start + (end - start) * progress;
}

// Subtracts in double, since the distance between two ints may not fit in an int. From 0 to 10,
// progress 0.26 gives 2.6 and thus 3.
int Blend(int start, int end, float progress) { return Math::RoundToInt(start + (double(end) - start) * progress); }

// Unclamped, so that a rotation can overshoot like the other types. Both ends are normalized
// first, so they need not have unit length.
Quaternion Blend(Quaternion start, Quaternion end, float progress) {
    return SlerpUnclamped(Normalized(start), Normalized(end), progress);
}

template <class T>
T Offset(T value, T offset) {
    return value + offset;
}

// Quaternion products depend on order: with the offset on the left, the turn would be about other
// axes.
Quaternion Offset(Quaternion value, Quaternion offset) { return value * Normalized(offset); }

// Both are empty when made for a transform that is gone.
template <class T>
struct Accessors {
    Callback<T()> read;
    Callback<void(T)> write;
};

// Moves a value in a blend between two ends, which are fixed at Prepare.
template <class T>
class ValueProperty : public TweenProperty {
public:
    ValueProperty(Accessors<T> value, T given, bool isRelative)
        : value(std::move(value)), given(given), isRelative(isRelative) {}

    void Prepare(bool from) override {
        start = value.read();
        end = isRelative ? Offset(start, given) : given;
        // With a present value of 10 and a relative 2, the ends are 10 and 12; from-mode swaps
        // them and runs from 12 back to 10.
        if (from) std::swap(start, end);
    }

    // Blending would miss the end by a rounding error.
    void Apply(float progress) override { value.write(progress == 1 ? end : Blend(start, end, progress)); }

private:
    Accessors<T> value;
    T given, start{}, end{};
    bool isRelative;
};

// Moves a position along a spline. From-mode travels the path from its end to its start.
class PathProperty : public TweenProperty {
public:
    PathProperty(Accessors<Vector3> position, CatmullRomSpline path, bool isRelative)
        : position(std::move(position)), path(std::move(path)), isRelative(isRelative) {}

    void Prepare(bool from) override {
        // The points of a relative path are offsets from the position found here; those of an
        // absolute path are used with the origin left at its default.
        if (isRelative) origin = position.read();
        isBackward = from;
    }

    void Apply(float progress) override {
        position.write(origin + path.GetPointOnPath(isBackward ? 1 - progress : progress));
    }

private:
    Accessors<Vector3> position;
    CatmullRomSpline path;
    Vector3 origin;
    bool isRelative;
    bool isBackward = false;
};

// Throws values about their rest values, with a reach that shrinks as progress grows: at progress
// 0.25 it is three quarters of the magnitude.
class ShakeProperty : public TweenProperty {
public:
    // Raised to at least 1, because Apply divides by it.
    ShakeProperty(Vector3 magnitude, int frameMod) : magnitude(magnitude), frameMod(std::max(frameMod, 1)) {}

    // Must come before Prepare, which reads the rest value of the channels present.
    void Include(Accessors<Vector3> value) { channels.push_back({std::move(value)}); }

    // Going from or to a value means nothing for a shake, so the flag is ignored.
    void Prepare(bool) override {
        for (Channel& channel : channels) channel.rest = channel.value.read();
    }

    void Apply(float progress) override {
        const bool isAtRest = progress == 0 || progress == 1;
        // With a frameMod of 3, calls 0, 3 and 6 write and those between leave the last offset
        // standing. Calls at rest are neither skipped nor counted, so the end puts the rest value
        // back.
        if (!isAtRest && steps++ % frameMod != 0) return;
        const Vector3 reach = isAtRest ? Vector3() : magnitude * (1 - progress);
        for (Channel& channel : channels)
            channel.value.write(channel.rest + reach * Vector3{Jitter(), Jitter(), Jitter()});
    }

private:
    struct Channel {
        Accessors<Vector3> value;
        Vector3 rest;
    };

    static float Jitter() { return Random::Range(-1.0f, 1.0f); }

    std::vector<Channel> channels;
    Vector3 magnitude;
    int frameMod;
    std::int64_t steps = 0;
};

template <class T, class Getter, class Setter>
Accessors<T> Access(Handle<Transform> transform, Getter getter, Setter setter) {
    // Tested once, when the property is made.
    if (!transform) return {};
    // T has to be named by the caller, since it cannot be deduced from the getter or setter.
    return {Bind(transform, getter), Bind(transform, setter)};
}

Accessors<Vector3> PositionOf(Handle<Transform> transform, TweenOptions options) {
    return options.local ? Access<Vector3>(transform, &Transform::LocalPosition, &Transform::SetLocalPosition)
                         : Access<Vector3>(transform, &Transform::Position, &Transform::SetPosition);
}

Accessors<Quaternion> RotationOf(Handle<Transform> transform, TweenOptions options) {
    return options.local ? Access<Quaternion>(transform, &Transform::LocalRotation, &Transform::SetLocalRotation)
                         : Access<Quaternion>(transform, &Transform::Rotation, &Transform::SetRotation);
}

// Blends three separate angles, so a turn can go beyond a full circle, where Rotation interpolates
// between two orientations.
Accessors<Vector3> EulerAnglesOf(Handle<Transform> transform, TweenOptions options) {
    const Accessors<Quaternion> rotation = RotationOf(transform, options);
    // The lambdas hold copies of the callbacks, because `rotation` ends with this function.
    return {[read = rotation.read] { return ToEuler(read()); },
            [write = rotation.write](Vector3 angles) { write(FromEuler(angles)); }};
}

// Takes no options: the scale is the local one in either space.
Accessors<Vector3> ScaleOf(Handle<Transform> transform) {
    return Access<Vector3>(transform, &Transform::LocalScale, &Transform::SetLocalScale);
}

// Passes on the relative option alone; the local one has already been used to choose the
// accessors.
template <class T>
std::unique_ptr<TweenProperty> Toward(Accessors<T> value, T end, TweenOptions options) {
    return std::make_unique<ValueProperty<T>>(std::move(value), end, options.relative);
}

}  // namespace

namespace Tweened {

template <class T>
std::unique_ptr<TweenProperty> Value(Callback<T()> read, Callback<void(T)> write, T end, TweenOptions options) {
    return Toward<T>({std::move(read), std::move(write)}, end, options);
}

// A function type, so that each instantiation below needs to name just the value type.
template <class T>
using ValueFunction = std::unique_ptr<TweenProperty>(Callback<T()>, Callback<void(T)>, T, TweenOptions);

// The template is defined in this source file, so a further value type needs its own line here
// before other sources can link against it.
template ValueFunction<float> Value;
template ValueFunction<int> Value;
template ValueFunction<Vector2> Value;
template ValueFunction<Vector3> Value;
template ValueFunction<Quaternion> Value;
template ValueFunction<Color> Value;

std::unique_ptr<TweenProperty> Position(Handle<Transform> transform, Vector3 end, TweenOptions options) {
    return Toward(PositionOf(transform, options), end, options);
}

std::unique_ptr<TweenProperty> Rotation(Handle<Transform> transform, Quaternion end, TweenOptions options) {
    return Toward(RotationOf(transform, options), end, options);
}

std::unique_ptr<TweenProperty> EulerAngles(Handle<Transform> transform, Vector3 end, TweenOptions options) {
    return Toward(EulerAnglesOf(transform, options), end, options);
}

std::unique_ptr<TweenProperty> Scale(Handle<Transform> transform, Vector3 end, TweenOptions options) {
    return Toward(ScaleOf(transform), end, options);
}

std::unique_ptr<TweenProperty> Path(Handle<Transform> transform, CatmullRomSpline path, TweenOptions options) {
    return std::make_unique<PathProperty>(PositionOf(transform, options), std::move(path), options.relative);
}

// Adds one channel per flag in `type`. They share the magnitude and the rhythm, but each draws its
// own random offsets.
std::unique_ptr<TweenProperty> Shake(Handle<Transform> transform, Vector3 magnitude, ShakeType type, int frameMod,
                                     TweenOptions options) {
    auto shake = std::make_unique<ShakeProperty>(magnitude, frameMod);
    if (HasAny(type, ShakeType::Position)) shake->Include(PositionOf(transform, options));
    if (HasAny(type, ShakeType::Scale)) shake->Include(ScaleOf(transform));
    if (HasAny(type, ShakeType::Eulers)) shake->Include(EulerAnglesOf(transform, options));
    return shake;
}

}  // namespace Tweened
}  // namespace Engine
