/*
 * Maps the time of a motion to its progress. Evaluate settles the ends and the special kinds, then
 * finds the family of the ease and derives the in, out or in-out form from a single shape.
 * Mirrored uses the same lookup to swap in and out.
 */
#include "engine/tween/ease.hpp"

#include <algorithm>

#include "engine/core/flags.hpp"
#include "engine/math/scalar.hpp"

namespace Engine {
namespace {

// The swing shrinks by half with each tenth of t and repeats every 0.3. A phase of a quarter turn
// starts it at 1, a phase of 0 starts it at 0.
float DampedSwing(float t, float phase) { return std::exp2(-10 * t) * std::sin(t * 2 * Math::Pi / 0.3f + phase); }

// The lowest of four parabolas, each a smaller hop than the last.
float BounceOut(float t) {
    // Each hop is lowest at its middle and rises to 1 at both ends. In x, neighbours meet at 1, 2
    // and 2.5, and the last one ends at 2.75, which is t = 1.
    const auto hop = [x = t * 2.75f](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
    return std::min({hop(0, 1), hop(1.5f, 1 / 4.0f), hop(2.25f, 1 / 16.0f), hop(2.625f, 1 / 64.0f)});
}

// Three consecutive kinds: in, out and in-out. The shape of the first gives the other two.
struct Family {
    // Out and in-out must follow this value directly in Ease, since FormIn works by distance.
    Ease in;
    float (*shape)(float);
};

constexpr Family Families[] = {
    {Ease::SineIn, [](float t) { return 1 - std::cos(t * Math::Pi / 2); }},
    {Ease::QuadIn, [](float t) { return t * t; }},
    {Ease::CubicIn, [](float t) { return t * t * t; }},
    {Ease::QuartIn, [](float t) { return t * t * t * t; }},
    {Ease::QuintIn, [](float t) { return t * t * t * t * t; }},
    {Ease::ExpoIn, [](float t) { return std::exp2(10 * (t - 1)); }},
    {Ease::CircIn, [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {Ease::ElasticIn, [](float t) { return DampedSwing(1 - t, Math::Pi / 2); }},
    {Ease::BackIn, [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {Ease::BounceIn, [](float t) { return 1 - BounceOut(1 - t); }},
};

// The order matches that of the three kinds within a family in Ease.
enum class Form { In, Out, InOut };

// QuadOut is one past QuadIn, which gives Out. Another family's ease gives a number outside the
// enumerators.
Form FormIn(const Family& family, Ease ease) { return Form{ToNumber(ease) - ToNumber(family.in)}; }

const Family* FamilyOf(Ease ease) {
    for (const Family& family : Families) {
        // Without the first test, an earlier ease would give a negative distance and pass the
        // second.
        if (ease >= family.in && FormIn(family, ease) <= Form::InOut) return &family;
    }
    // Linear, Punch and Curve end up here.
    return nullptr;
}

}  // namespace

// The ends are returned directly because some shapes miss them: ExpoIn would give about 0.001 at
// 0. Punch is handled before the upper end, since it finishes at 0 and not at 1.
float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (ease == Ease::Punch) return t < 1 ? DampedSwing(t, 0) : 0;
    if (t >= 1) return 1;
    const Family* family = FamilyOf(ease);
    if (!family) return t;
    switch (FormIn(*family, ease)) {
        case Form::In: return family->shape(t);
        // Out is the shape turned by half a circle: QuadOut at 0.5 is 1 - 0.25 = 0.75.
        case Form::Out: return 1 - family->shape(1 - t);
        // Each half runs the whole shape at double speed and half height: QuadInOut gives 0.125 at
        // 0.25 and 0.875 at 0.75.
        default: return t < 0.5f ? family->shape(2 * t) / 2 : 1 - family->shape(2 - 2 * t) / 2;
    }
}

Ease Mirrored(Ease ease) {
    const Family* family = FamilyOf(ease);
    if (!family || FormIn(*family, ease) == Form::InOut) return ease;
    return ease == family->in ? Ease{ToNumber(ease) + 1} : family->in;
}

}  // namespace Engine
