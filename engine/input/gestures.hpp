#pragma once

#include <memory>
#include <span>

#include "engine/core/flags.hpp"
#include "engine/core/multicast.hpp"
#include "engine/input/touch.hpp"

namespace Engine {

// Watches the fingers, or the left mouse button where there are none. Thresholds are in points: pixels on screens of
// up to 160 dots per inch, and the same physical length on denser ones.
class GestureRecognizer {
public:
    virtual ~GestureRecognizer() = default;

    // Raised once by a tap or a swipe, and at every movement by a pan or a pinch.
    Multicast<> onRecognized;
    // Raised when a pan or a pinch ends.
    Multicast<> onComplete;

private:
    friend class GestureTracker;

    // Called in every frame that has touches.
    virtual void Track(std::span<const Touch> touches) = 0;
    // Forgets the gesture in progress.
    virtual void Reset() = 0;
};

// The recognizers that are listening. One that is destroyed leaves by itself.
class Gestures {
public:
    static void Add(const std::shared_ptr<GestureRecognizer>& recognizer);
    static void Remove(const GestureRecognizer& recognizer);
    static bool Contains(const GestureRecognizer& recognizer);
    // While off, none of them hears anything.
    static void SetEnabled(bool enabled);
};

// One finger from the moment it comes down. A second finger breaks it off.
struct Stroke {
    // False while there is no stroke.
    bool Follow(std::span<const Touch> touches);

    bool isActive = false;
    Vector2 start;
    // In points.
    Vector2 travel;
    float duration = 0;
};

class TapRecognizer final : public GestureRecognizer {
public:
    float maxDuration = 0.5f;
    float maxMovement = 5;

private:
    void Track(std::span<const Touch> touches) override;
    void Reset() override { stroke = {}; }

    Stroke stroke;
};

enum class SwipeDirections { None = 0, Left = 1, Right = 2, Up = 4, Down = 8, Horizontal = 3, Vertical = 12, All = 15 };
ENGINE_FLAGS(SwipeDirections);

class SwipeRecognizer final : public GestureRecognizer {
public:
    SwipeDirections directions = SwipeDirections::All;
    float minimumDistance = 40;
    // How far the finger may stray sideways on the way to the minimum distance.
    float allowedVariance = 35;
    float maxDuration = 0.5f;

private:
    void Track(std::span<const Touch> touches) override;
    void Reset() override { stroke = {}; }

    Stroke stroke;
};

class PanRecognizer final : public GestureRecognizer {
public:
    float minimumDistance = 10;

    // Pixels moved since it was last recognized.
    Vector2 DeltaTranslation() const { return deltaTranslation; }

private:
    void Track(std::span<const Touch> touches) override;
    void Reset() override;

    bool panning = false;
    Vector2 pending;
    Vector2 deltaTranslation;
};

class PinchRecognizer final : public GestureRecognizer {
public:
    // The change of the fingers' distance since it was last recognized, as a share of their first distance.
    float DeltaScale() const { return deltaScale; }

private:
    void Track(std::span<const Touch> touches) override;
    void Reset() override;

    bool pinching = false;
    float firstDistance = 0;
    float lastDistance = 0;
    float deltaScale = 0;
};

}  // namespace Engine
