/*
 * Works out from the enabled flag, the activity of the scene object and the start of destruction
 * whether the component should run, and calls the hooks that bring it there. Changes of those
 * flags lead to Reconcile, which compares the wanted state with isRunning. Routines and scheduled
 * calls are handed to services, with the component passed along as their owner.
 */
#include "engine/scene/component.hpp"

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/type.hpp"
#include "engine/scene/component_scheduler.hpp"
#include "engine/scene/scheduled_calls.hpp"

namespace Engine {

void Component::Describe(Type<Component>& type) {
    type.Base<Object>()
        .Field("enabled", &Component::enabled)
        .Message("Awake", &Component::Awake)
        .Message("Start", &Component::Start);
}

const std::string& Component::Name() const { return sceneObject->Name(); }

std::string Component::Path() const { return sceneObject->Path(); }

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before waking, only the flag changes; the first Reconcile on an active object then reads it,
    // so a component disabled early gets Awake but no OnEnable.
    if (hasWoken) Reconcile();
}

RoutineHandle Component::StartRoutine(Coroutine body) {
    if (!sceneObject->IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on an inactive scene object.", this);
        return {};
    }
    hasRoutines = true;
    return Service<RoutineScheduler>().Start(std::move(body), this);
}

void Component::StopAllRoutines() {
    // The flag is cleared as it is read, so the service is asked only if a routine was started
    // since the last stop.
    if (std::exchange(hasRoutines, false)) Service<RoutineScheduler>().StopAll(*this);
}

bool Component::Receive(std::string_view message, const MessageArgument& argument) {
    const MessageInfo* receiver = GetType().FindMessage(message);
    if (receiver) Guarded(this, [&] { (*receiver)(Address(), argument); });
    return receiver != nullptr;
}

void Component::Invoke(std::string_view message, float delay) { Service<ScheduledCalls>().Add(*this, message, delay); }

void Component::InvokeRepeating(std::string_view message, float delay, float interval) {
    Service<ScheduledCalls>().Add(*this, message, delay, interval);
}

void Component::CancelInvoke(std::string_view message) { Service<ScheduledCalls>().Cancel(*this, message); }

bool Component::IsInvoking(std::string_view message) const { return Service<ScheduledCalls>().Has(*this, message); }

bool Component::ShouldRun() const { return enabled && !IsBeingDestroyed() && sceneObject->IsActiveInHierarchy(); }

void Component::Reconcile() {
    if (!hasWoken && !IsBeingDestroyed() && sceneObject->IsActiveInHierarchy()) {
        // Set before the call, so that a SetEnabled inside Awake can reconcile without waking it
        // twice.
        hasWoken = true;
        Guarded(this, [this] { Awake(); });
    }
    if (isRunning != ShouldRun()) {
        isRunning = !isRunning;
        // Moves before Enlist, so the new entry carries the current number. Enabling gives 1 and
        // disabling 2, which outdates the entry made with 1.
        ++run;
        if (isRunning) Service<ComponentScheduler>().Enlist(*this);
        Guarded(this, [this] { isRunning ? OnEnable() : OnDisable(); });
    }
    if (!sceneObject->IsActiveInHierarchy()) StopAllRoutines();
}

void Component::Dismantle() {
    // ShouldRun is false during destruction, so a running component gets OnDisable before
    // OnDestroy.
    Reconcile();
    if (hasWoken) Guarded(this, [this] { OnDestroy(); });
    sceneObject->Detach(*this);
}

}  // namespace Engine
