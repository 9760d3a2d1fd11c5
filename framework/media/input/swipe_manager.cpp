/*
 * Turns polled finger positions into swipes that start, update and end. In each frame Update first
 * lets Follow create or move a pooled swipe per finger, then ends and drops the swipes whose
 * finger is gone, and last sends the update event for those that remain. A swipe begins as new and
 * stays silent until it has moved beyond the device's threshold, so a mere tap raises nothing. The
 * static accessors go through Instance and may therefore create the manager.
 */
#include "framework/media/input/swipe_manager.hpp"

#include "engine/scene/scenes.hpp"
#include "framework/media/input/input_helper.hpp"
#include "framework/platform/platform_utils.hpp"

namespace Kavo::Input {

using Engine::Handle;
using Pooling::ObjectPoolManager;
using SwipeList = std::vector<std::shared_ptr<Swipe>>;

void SwipeManager::Describe(Engine::Type<SwipeManager>& type) {
    type.Base<CachedComponent>()
        .Field("minPhoneSwipeDistance", &SwipeManager::minPhoneSwipeDistance)
        .Field("minTabletSwipeDistance", &SwipeManager::minTabletSwipeDistance);
}

Handle<SwipeManager> SwipeManager::Instance() {
    // A component that is in the scene but not yet known to the base class is returned as it is,
    // so that no second manager is made. Callers must expect null outside play and during
    // shutdown.
    if (!ComponentSingleton::Instance() && Engine::Application::IsPlaying() && !IsApplicationShuttingDown()) {
        if (const Handle<SwipeManager> waking = Engine::FindComponent<SwipeManager>()) return waking;
        Create(Engine::TypeOf<SwipeManager>());
    }
    return ComponentSingleton::Instance();
}

Engine::HideFlags SwipeManager::HideFlags() const {
    return Engine::HideFlags::HideInHierarchy | Engine::HideFlags::NotEditable;
}

int SwipeManager::SwipeCount() {
    const Handle<SwipeManager> manager = Instance();
    return manager ? static_cast<int>(manager->swipes.size()) : 0;
}

std::shared_ptr<Swipe> SwipeManager::GetSwipe(int fingerId) {
    const Handle<SwipeManager> manager = Instance();
    return manager ? manager->Find(fingerId) : nullptr;
}

SwipeList SwipeManager::Swipes() {
    const Handle<SwipeManager> manager = Instance();
    SwipeList valid;
    if (manager) std::ranges::copy_if(manager->swipes, std::back_inserter(valid), &Swipe::IsValid);
    return valid;
}

void SwipeManager::Reset() {
    const Handle<SwipeManager> manager = Instance();
    while (manager && !manager->swipes.empty()) manager->Drop(manager->swipes.front());
}

void SwipeManager::Update() {
    // The list stays as it is during a pause; a swipe whose finger is gone by then ends in the
    // first update after Continue.
    if (isPaused) return;
    const std::vector<int> fingers = InputHelper::FingerIds();
    for (const int finger : fingers) {
        if (finger != Swipe::NoFinger) Follow(finger);
    }

    // The copies below keep swipes alive even when a handler resets the list, so membership is
    // tested again before each event.
    const auto hasStarted = [this](const auto& swipe) { return !swipe->IsNew && std::ranges::count(swipes, swipe); };
    for (const auto& swipe : SwipeList(swipes)) {
        if (std::ranges::count(fingers, swipe->FingerId)) continue;
        // The event comes before Drop, because a swipe is cleared on its return to the pool.
        if (hasStarted(swipe)) OnSwipeEnd(*swipe);
        Drop(swipe);
    }
    for (const auto& swipe : SwipeList(swipes)) {
        if (hasStarted(swipe)) OnSwipeUpdate(*swipe);
    }
}

std::shared_ptr<Swipe> SwipeManager::Find(int fingerId) const {
    const auto found = std::ranges::find(swipes, fingerId, &Swipe::FingerId);
    return found != swipes.end() ? *found : nullptr;
}

void SwipeManager::Follow(int fingerId) {
    const Engine::Vector2 position = InputHelper::GetTouchLocation(fingerId);
    std::shared_ptr<Swipe> swipe = Find(fingerId);
    if (!swipe) {
        swipe = swipes.emplace_back(ObjectPoolManager::CreateObject<Swipe>());
        swipe->IsNew = true;
        swipe->FirstUpdate({position, 0});
        swipe->FingerId = fingerId;
    }
    // Update must run before the new position is set, as it saves the old one: going from x 10 to
    // 14 leaves 10 as the last position and a velocity of 4. The other way round, the velocity
    // would be zero.
    swipe->Update();
    swipe->Position = position;

    // Squares are compared, which saves a root. With a least distance of 3, a move of (2, 2) gives
    // 8 and is not over 9, while (3, 1) gives 10 and starts the swipe.
    const float least = Platform::PlatformUtils::IsTablet() ? minTabletSwipeDistance : minPhoneSwipeDistance;
    if (swipe->IsNew && swipe->SquaredDistanceFromStart() > least * least) {
        // During this event the swipe is still new, so Swipes() does not list it yet.
        OnSwipeStart(*swipe);
        swipe->IsNew = false;
    }
}

// Taken by value, since Reset passes an element of the very list that is erased from. A swipe that
// is no longer listed is not returned to the pool a second time.
void SwipeManager::Drop(std::shared_ptr<Swipe> swipe) {
    if (std::erase(swipes, swipe) > 0) ObjectPoolManager::ReturnObject(std::move(swipe));
}

}  // namespace Kavo::Input
