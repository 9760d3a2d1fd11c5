#pragma once

#include <algorithm>

namespace Engine::Math {

// The critically damped spring behind every SmoothDamp.
class Spring {
public:
    explicit Spring(float smoothTime) : time(std::max(smoothTime, 0.0001f)) {}

    // The furthest the spring may be stretched if it is to keep to a speed.
    float Reach(float maxSpeed) const { return maxSpeed * time; }

    // What is left of `stretch` after `deltaTime`.
    template <class T>
    T Relax(T stretch, T& velocity, float deltaTime) const {
        const float omega = 2 / time;
        const float x = omega * deltaTime;
        const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
        const T travel = (velocity + omega * stretch) * deltaTime;
        velocity = (velocity - omega * travel) * decay;
        return (stretch + travel) * decay;
    }

private:
    float time;
};

}  // namespace Engine::Math
