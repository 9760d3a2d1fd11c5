/*
 * Runs the phases of a frame and ends everything the application owns in a fixed order. Event
 * handlers are called through RaiseGuarded, for phases as well as for focus, pause and quit.
 * Services sit in one list by age and in a table by slot, and both must change together.
 */
#include "engine/core/application.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object_store.hpp"
#include "engine/core/type_registry.hpp"

namespace Engine {
namespace {

template <class... Arguments>
void RaiseGuarded(const Multicast<Arguments...>& event, Arguments... arguments) {
    for (const auto& handler : event.Snapshot()) Guarded(nullptr, [&] { handler(arguments...); });
}

}  // namespace

Application::Application(ApplicationSettings settings)
    : settings(std::move(settings)), types(std::make_unique<TypeRegistry>()), objects(std::make_unique<ObjectStore>()) {
    // Thrown before `current` is set, and a constructor that throws runs no destructor, so the
    // running application stays current.
    if (current) throw std::logic_error("Another application is still running.");
    current = this;
    Log::OnMessage();  // The first service ends last.
}

Application::~Application() {
    isQuitting = true;
    RaiseGuarded(onQuit);
    RaiseGuarded(onTeardown);
    objects->DestroyAll();
    while (!services.empty()) {
        EndLastService();
        // Objects that a service makes while ending are gone before the next service ends.
        objects->DestroyAll();
    }
    current = nullptr;
}

void Application::Step(float seconds) {
    clock.BeginFrame(seconds);
    for (Phase phase : {Phase::Input, Phase::Pointer, Phase::Start}) Run(phase);
    while (clock.BeginPhysicsStep()) {
        Run(Phase::FixedUpdate);
        Run(Phase::Physics);
    }
    // A new phase placed between Update and Count runs without a change here; an earlier one must
    // be added above.
    for (int phase = ToNumber(Phase::Update); phase < ToNumber(Phase::Count); ++phase) Run(Phase{phase});
    objects->EndFrame(clock.now);
}

void Application::SetFocused(bool value) {
    // The flag changes first, so handlers already read the new value, and setting the same value
    // again raises nothing.
    if (std::exchange(isFocused, value) != value) RaiseGuarded(onFocusChanged, value);
}

void Application::SetPaused(bool value) {
    if (std::exchange(isPaused, value) != value) RaiseGuarded(onPauseChanged, value);
}

void Application::ThrowNoApplication() { throw std::logic_error("No application is running."); }

std::size_t Application::NewServiceSlot() {
    static constinit std::size_t slots = 0;
    return slots++;
}

void Application::AddService(std::size_t slot, OwnedService service) {
    // Slots are numbered per type for the whole process, so a type with slot 5 may come first and
    // grow the table to 6, with null in the gaps.
    if (slot >= servicesBySlot.size()) servicesBySlot.resize(slot + 1);
    servicesBySlot[slot] = service.get();
    services.push_back(std::move(service));
}

void Application::EndLastService() {
    const OwnedService service = std::move(services.back());
    services.pop_back();
    // The slot is cleared before `service` is destroyed on return, so nobody can find a service
    // that is half gone.
    std::ranges::replace(servicesBySlot, service.get(), static_cast<void*>(nullptr));
}

void Application::Run(Phase phase) { RaiseGuarded(On(phase)); }

}  // namespace Engine
