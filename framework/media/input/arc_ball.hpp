#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace Kavo::Input {

// Measures a drag round its object as a spin that dies away. It turns nothing: that is for whoever reads it.
class ArcBall final : public Engine::Component {
public:
    static void Describe(Engine::Type<ArcBall>& type);

    bool IsDragging() const { return dragging; }
    float AngularVelocity() const { return angularVelocity; }

    // The share of the spin that is left after each frame.
    float damping = 0.9f;
    // The spin for each degree of the drag.
    float speed = 0.1f;
    Engine::Vector3 fixedAxis;

private:
    void Start() override;
    void Update() override;

    // From its object to where the drag began, and to where it is now.
    Engine::Vector3 vDown;
    Engine::Vector3 vDrag;
    bool dragging = false;
    float angularVelocity = 0;
};

}  // namespace Kavo::Input
