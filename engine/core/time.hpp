#pragma once

#include <cstdint>

// The game's clocks, in seconds. They advance only between frames, by what the application was stepped with.
namespace Engine::Time {

// Scaled. Inside a physics step these two give the step's time and length.
float Now();
float DeltaTime();
double Precise();

float UnscaledNow();
float UnscaledDeltaTime();
double PreciseUnscaled();

float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);

float Scale();
void SetScale(float scale);

std::int64_t FrameCount();

}  // namespace Engine::Time

namespace Engine {

// The state behind Time.
struct Clock {
    // A long stall slows the game down rather than making it jump.
    static constexpr float LongestFrame = 1.0f / 3;

    void BeginFrame(float seconds);
    // Moves on by one physics step if one is due in this frame.
    bool BeginPhysicsStep();

    double now = 0;
    double unscaledNow = 0;
    double physicsNow = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float scale = 1;
    std::int64_t frameCount = 0;
    bool isInPhysicsStep = false;
};

}  // namespace Engine
