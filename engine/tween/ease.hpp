#pragma once

namespace Engine {

enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    Punch,  // swings out and settles where it began
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    Curve,  // the tween's own curve
};

// How far along the motion is at time t of 0..1. Curve is linear here.
float Evaluate(Ease ease, float t);

// Exchanges in and out, and leaves every other kind as it is.
Ease Mirrored(Ease ease);

}  // namespace Engine
