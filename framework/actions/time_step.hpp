#pragma once

#include "engine/core/time.hpp"

namespace Kavo::StateMachine::Actions {

inline float FrameTime(bool unscaled) {
    return unscaled ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
}

// A step is fixed in scaled time. While time stands still there are no steps, and it counts as at normal speed.
inline float StepTime(bool unscaled) {
    const float scale = Engine::Time::Scale();
    return Engine::Time::FixedDeltaTime() / (unscaled && scale > 0 ? scale : 1);
}

}  // namespace Kavo::StateMachine::Actions
