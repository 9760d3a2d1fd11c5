/*
 * Keeps track of the scene object under each followed finger and reports begin, enter, move, exit
 * and end. A routine started in the constructor calls UpdateTouch every frame; ProcessTouch then
 * picks Begin, Move or End by the touch's phase. These share the map from finger to object: Begin
 * and Move write an entry, and End takes it out. Report serves the events that also go to the
 * object itself as a message.
 */
#include "framework/media/input/touch_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "framework/media/input/input_helper.hpp"

namespace Kavo::Input {

using Engine::Handle;
using Engine::SceneObject;
using Engine::Touch;

TouchManager::TouchManager(Engine::LayerMask layerMask) : LayerMask(layerMask) {
    // The first update runs at once, and sends no messages.
    updateRoutine = General::Routine::Create(UpdateEveryFrame());
    // Set only after the routine is made: until here it has its default, false, which Report
    // checks before it sends.
    NotifyCollider = true;
}

// The coroutine works on this object, so it has to stop before the members go.
TouchManager::~TouchManager() { updateRoutine->KillRoutine(); }

Engine::Coroutine TouchManager::UpdateEveryFrame() {
    while (true) {
        UpdateTouch();
        co_yield Engine::NextFrame();
    }
}

void TouchManager::UpdateTouch() {
    // Holds the object until the loop is done, should a handler release the last shared_ptr. The
    // lock gives null in the constructor and for an object that no shared_ptr owns.
    const auto keepAlive = weak_from_this().lock();
    for (const Touch& touch : InputHelper::Touches()) {
        // With single touch, if fingers 4 and 7 go down together and 4 comes first, it fills the
        // map and 7 is passed over until 4 has lifted.
        if (AllowMultiTouch || touches.empty() || touches.contains(touch.fingerId)) ProcessTouch(touch);
    }
}

void TouchManager::ProcessTouch(const Touch& touch) {
    const auto keepAlive = weak_from_this().lock();
    if (touch.phase == Engine::TouchPhase::Began) Begin(touch);
    if (touch.phase == Engine::TouchPhase::Moved) Move(touch);
    if (touch.IsLifted()) End(touch);
}

void TouchManager::Begin(const Touch& touch) {
    const Handle<SceneObject> hit = GetSceneObject(touch.position);
    // The entry is made even when nothing is hit, as it is what marks the finger as followed.
    touches[touch.fingerId] = hit;
    OnTouchBegin(touch);
    // Raised directly and not through Report, so the object gets no message for a begin.
    if (hit) OnTouchColliderBegin(touch, hit);
}

void TouchManager::Move(const Touch& touch) {
    // A finger without an entry, such as one held down through a pause, gets a null one here. It
    // then reports an enter that no begin came before.
    const Handle<SceneObject> previous = touches[touch.fingerId];
    const Handle<SceneObject> current = GetSceneObject(touch.position);
    // The old object hears of the exit before the new one hears of the enter. Sliding from an
    // object onto empty space gives the exit alone, since Report skips null.
    if (current != previous) {
        Report("OnTouchExit", OnTouchColliderExit, touch, previous);
        Report("OnTouchEnter", OnTouchColliderEnter, touch, current);
    }
    touches[touch.fingerId] = current;
    Report("OnTouchMove", OnTouchColliderMove, touch, current);
    OnTouchMoved(touch);
}

void TouchManager::End(const Touch& touch) {
    // No new ray is cast: the object is the one last recorded. It gets the same message as for an
    // exit, but the event is a different one. A finger that was not followed raises only
    // OnTouchEnded.
    if (const auto followed = touches.extract(touch.fingerId)) {
        Report("OnTouchExit", OnTouchColliderEnded, touch, followed.mapped());
    }
    OnTouchEnded(touch);
}

void TouchManager::Report(std::string_view message, ColliderEvent& event, const Touch& touch,
                          Handle<SceneObject> object) {
    if (!object) return;
    if (NotifyCollider) object->SendMessage(message, touch);
    event(touch, object);
}

Handle<SceneObject> TouchManager::GetSceneObject(Engine::Vector2 screenPosition) {
    const Handle<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera) {
        Engine::Log::Error("Camera has been destroyed or is not set, touch input will not be recognized");
        return nullptr;
    }
    const auto hit =
        Engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), Engine::Math::Infinity, {LayerMask});
    if (!hit) return nullptr;
    // Colliders that share a rigid body count as one object, so sliding between them is neither an
    // exit nor an enter.
    const Handle<Engine::Rigidbody> body = hit->collider->AttachedRigidbody();
    return body ? body->GetSceneObject() : hit->collider->GetSceneObject();
}

bool TouchManager::Pause() {
    // A second call in a row changes nothing and returns false. Clearing the map reports no exit
    // for the objects under the fingers.
    if (std::exchange(isPaused, true)) return false;
    touches.clear();
    updateRoutine->Pause();
    return true;
}

bool TouchManager::Continue() {
    if (!std::exchange(isPaused, false)) return false;
    updateRoutine->Continue();
    return true;
}

void TouchManager::DoReset() {
    isPaused = false;
    touches.clear();
}

}  // namespace Kavo::Input
