/*
 * Advances the clocks and answers Time's questions from the current application's Clock. After
 * BeginFrame, repeated BeginPhysicsStep calls bring physics up to now; the call that returns false
 * also switches Now and DeltaTime back to frame time.
 */
#include "engine/core/time.hpp"

#include <algorithm>

#include "engine/core/application.hpp"

namespace Engine {

void Clock::BeginFrame(float seconds) {
    ++frameCount;
    unscaledDeltaTime = seconds;
    unscaledNow += seconds;
    // Capped before scaling: half a second at scale 2 advances now by about 0.667, and unscaledNow
    // by 0.5.
    deltaTime = std::min(seconds, LongestFrame) * scale;
    now += deltaTime;
}

bool Clock::BeginPhysicsStep() {
    // With now at 0.05 and steps of 0.02, physics stops at 0.04 and the rest carries over.
    isInPhysicsStep = physicsNow + fixedDeltaTime <= now;
    if (isInPhysicsStep) physicsNow += fixedDeltaTime;
    return isInPhysicsStep;
}

namespace Time {
namespace {

constexpr float ShortestPhysicsStep = 0.0001f;
constexpr float LargestScale = 100;

Clock& Current() { return Application::Current().GetClock(); }

}  // namespace

float Now() { return static_cast<float>(Current().isInPhysicsStep ? Current().physicsNow : Current().now); }
float DeltaTime() { return Current().isInPhysicsStep ? Current().fixedDeltaTime : Current().deltaTime; }
double Precise() { return Current().now; }

float UnscaledNow() { return static_cast<float>(Current().unscaledNow); }
float UnscaledDeltaTime() { return Current().unscaledDeltaTime; }
double PreciseUnscaled() { return Current().unscaledNow; }

float FixedDeltaTime() { return Current().fixedDeltaTime; }
// At zero, BeginPhysicsStep would never return false.
void SetFixedDeltaTime(float seconds) { Current().fixedDeltaTime = std::max(ShortestPhysicsStep, seconds); }

float Scale() { return Current().scale; }
void SetScale(float scale) { Current().scale = std::min(std::max(0.0f, scale), LargestScale); }

std::int64_t FrameCount() { return Current().frameCount; }

}  // namespace Time
}  // namespace Engine
