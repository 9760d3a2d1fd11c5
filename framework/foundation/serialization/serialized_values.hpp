/*
 * Mirrors engine vectors, quaternions and colors as plain float structs that convert implicitly
 * both ways, so one can be assigned to the other directly. The From methods rely on this:
 * assigning the engine value builds a temporary through the converting constructor and copies it.
 * Equality compares the components exactly, with no tolerance, so a NaN component makes a value
 * unequal to itself.
 */
#pragma once

#include "engine/core/object.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"

// The saved forms of the engine's values. Conversions copy the components and nothing else.
namespace Kavo::Serialization {

struct SerializedVector2 {
    float x = 0, y = 0;

    static void Describe(Engine::Type<SerializedVector2>& type);

    SerializedVector2() = default;
    SerializedVector2(float x, float y) : x(x), y(y) {}
    SerializedVector2(Engine::Vector2 v) : x(v.x), y(v.y) {}
    // Drops z, and the conversion back fills in 0: (1, 2, 3) returns as (1, 2, 0).
    SerializedVector2(Engine::Vector3 v) : x(v.x), y(v.y) {}

    Engine::Vector2 ToVector2() const { return {x, y}; }
    void FromVector2(Engine::Vector2 v) { *this = v; }
    operator Engine::Vector2() const { return ToVector2(); }
    operator Engine::Vector3() const { return {x, y, 0}; }
    bool operator==(const SerializedVector2&) const = default;
};

struct SerializedVector3 {
    float x = 0, y = 0, z = 0;

    static void Describe(Engine::Type<SerializedVector3>& type);

    SerializedVector3() = default;
    SerializedVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    SerializedVector3(Engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    // z keeps its default of 0.
    SerializedVector3(Engine::Vector2 v) : x(v.x), y(v.y) {}
    SerializedVector3(SerializedVector2 v) : x(v.x), y(v.y) {}

    Engine::Vector3 ToVector3() const { return {x, y, z}; }
    void FromVector3(Engine::Vector3 v) { *this = v; }
    operator Engine::Vector3() const { return ToVector3(); }
    operator Engine::Vector2() const { return {x, y}; }
    operator SerializedVector2() const { return {x, y}; }
    bool operator==(const SerializedVector3&) const = default;
};

struct SerializedQuaternion {
    // The default is all zeros, not the identity rotation, which has w = 1.
    float x = 0, y = 0, z = 0, w = 0;

    static void Describe(Engine::Type<SerializedQuaternion>& type);

    SerializedQuaternion() = default;
    SerializedQuaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    SerializedQuaternion(Engine::Quaternion q) : x(q.x), y(q.y), z(q.z), w(q.w) {}

    Engine::Quaternion ToQuaternion() const { return Engine::FromXyzw(x, y, z, w); }
    void FromQuaternion(Engine::Quaternion q) { *this = q; }
    operator Engine::Quaternion() const { return ToQuaternion(); }
    bool operator==(const SerializedQuaternion&) const = default;
};

// Alpha comes first.
struct SerializedColor {
    // The default has zero alpha, so it is transparent black.
    float a = 0, r = 0, g = 0, b = 0;

    static void Describe(Engine::Type<SerializedColor>& type);

    SerializedColor() = default;
    // The compiler cannot catch a wrong order of four floats. (1, 0.5, 0, 0) is an opaque half red
    // here, and ToColor reorders it to (0.5, 0, 0, 1).
    SerializedColor(float a, float r, float g, float b) : a(a), r(r), g(g), b(b) {}
    SerializedColor(Engine::Color c) : a(c.a), r(c.r), g(c.g), b(c.b) {}

    Engine::Color ToColor() const { return {r, g, b, a}; }
    void FromColor(Engine::Color c) { *this = c; }
    operator Engine::Color() const { return ToColor(); }
    bool operator==(const SerializedColor&) const = default;
};

}  // namespace Kavo::Serialization
