#pragma once

#include "framework/foundation/general/routine.hpp"

// Jobs that wait `delay` seconds of game time and then count from `value` to `target` in real time, with an update in
// every frame. When the two are equal there is no update.
namespace Kavo::Utilities::CounterUtility {

// `speed` is in units a second.
General::Routine::Pointer StartCountUp(int value, int target, float speed, float delay,
                                       Engine::Callback<void(int)> onUpdate, Engine::Callback<> onStart = {},
                                       Engine::Callback<> onComplete = {});
General::Routine::Pointer StartCountUpTime(int value, int target, float time, float delay,
                                           Engine::Callback<void(int)> onUpdate, Engine::Callback<> onStart = {},
                                           Engine::Callback<> onComplete = {});

// These complete one frame after their last update.
General::Routine::Pointer StartFloatCountUp(float value, float target, float speed, float delay,
                                            Engine::Callback<void(float)> onUpdate, Engine::Callback<> onStart = {},
                                            Engine::Callback<> onComplete = {});
General::Routine::Pointer StartFloatCountUpByTime(float value, float target, float time, float delay,
                                                  Engine::Callback<void(float)> onUpdate,
                                                  Engine::Callback<> onStart = {}, Engine::Callback<> onComplete = {});

}  // namespace Kavo::Utilities::CounterUtility
