#pragma once

#include "engine/math/quaternion.hpp"

// The descriptions of the math values, so that any class can list one as a field.
namespace Engine {

template <class T>
class Type;

struct AnimationCurve;
struct Bounds;
struct Color;
struct Gradient;
struct GradientKey;
struct Keyframe;
struct Rect;

void Describe(Type<Vector2>& type);
void Describe(Type<Vector3>& type);
void Describe(Type<Vector4>& type);
void Describe(Type<Quaternion>& type);
void Describe(Type<Color>& type);
void Describe(Type<Rect>& type);
void Describe(Type<Bounds>& type);
void Describe(Type<Keyframe>& type);
void Describe(Type<AnimationCurve>& type);
void Describe(Type<GradientKey>& type);
void Describe(Type<Gradient>& type);

}  // namespace Engine
