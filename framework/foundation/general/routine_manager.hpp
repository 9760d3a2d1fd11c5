/*
 * Gives jobs a component to run on: Routine starts its coroutines here, and the flags keep it
 * hidden and uneditable.
 */
#pragma once

#include "framework/foundation/singleton/component_singleton.hpp"

namespace Kavo::General {

// The host of every job.
class RoutineManager final : public Singleton::AutoCreatedComponentSingleton<RoutineManager> {
    Engine::HideFlags HideFlags() const override {
        return Engine::HideFlags::HideInHierarchy | Engine::HideFlags::NotEditable;
    }
};

}  // namespace Kavo::General
