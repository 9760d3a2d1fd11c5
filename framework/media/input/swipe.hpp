#pragma once

#include "engine/core/time.hpp"
#include "engine/math/vector.hpp"
#include "framework/foundation/pooling/object_pool.hpp"

namespace Kavo::Input {

enum class SwipeDirection { Left, Right, Up, Down };
enum class SwipeState { Idle, Running, Finished };

// One finger's way over the screen, in pixels and scaled seconds. It is cleared and reused once the finger has lifted.
class Swipe final : public Pooling::IPoolObject {
public:
    static constexpr int NoFinger = -1;

    void FirstUpdate(Engine::Vector3 position) {
        StartTime = CurrentTime = Engine::Time::Now();
        Position = startPosition = lastPosition = position;
    }

    void Update() {
        lastPosition = Position;
        CurrentTime = Engine::Time::Now();
    }

    void OnReturnedToPool() override { *this = {}; }

    Engine::Vector2 LastPosition() const { return lastPosition; }
    Engine::Vector2 StartPosition() const { return startPosition; }
    float Duration() const { return CurrentTime - StartTime; }
    float DistanceFromStart() const { return Engine::Distance(startPosition, Position); }
    float SquaredDistanceFromStart() const { return Engine::SqrMagnitude(Position - startPosition); }
    // In pixels a frame.
    Engine::Vector2 Velocity() const { return Position - lastPosition; }
    bool IsValid() const { return !IsNew && FingerId != NoFinger; }

    // It has not yet travelled far enough to count.
    bool IsNew = false;
    float StartTime = 0;
    float CurrentTime = 0;
    Engine::Vector2 Position;
    int FingerId = 0;

private:
    Engine::Vector2 lastPosition;
    Engine::Vector2 startPosition;
};

}  // namespace Kavo::Input
