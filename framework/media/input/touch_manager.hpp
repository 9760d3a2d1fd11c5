#pragma once

#include <map>

#include "engine/input/touch.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/scene_object.hpp"
#include "framework/foundation/general/routine.hpp"

namespace Kavo::Input {

// Tells which scene objects the fingers are on, in every frame from its construction to its destruction.
// Hold it in a shared_ptr if one of its own handlers may be the end of it.
class TouchManager : public General::IPausable,
                     public General::IReset,
                     public Engine::Tracked,
                     public std::enable_shared_from_this<TouchManager> {
public:
    using TouchEvent = Engine::Multicast<const Engine::Touch&>;
    using ColliderEvent = Engine::Multicast<const Engine::Touch&, Engine::Handle<Engine::SceneObject>>;

    explicit TouchManager(Engine::LayerMask layerMask);
    ~TouchManager() override;

    void UpdateTouch();
    void ProcessTouch(const Engine::Touch& touch);

    bool IsPaused() const override { return isPaused; }
    // Forgets the fingers.
    bool Pause() override;
    bool Continue() override;
    // Forgets the fingers and that it is paused, but does not start the updates again.
    void DoReset() override;

    TouchEvent OnTouchBegin;
    TouchEvent OnTouchMoved;
    TouchEvent OnTouchEnded;
    ColliderEvent OnTouchColliderExit;
    ColliderEvent OnTouchColliderEnter;
    ColliderEvent OnTouchColliderEnded;
    ColliderEvent OnTouchColliderBegin;
    ColliderEvent OnTouchColliderMove;

    Engine::LayerMask LayerMask;
    // Also sends "OnTouchEnter", "OnTouchMove" and "OnTouchExit" to the objects, with the touch.
    bool NotifyCollider = false;
    // Otherwise only the first finger is followed, until it lifts.
    bool AllowMultiTouch = false;

protected:
    // The object of the nearest collider's rigid body, or else of that collider.
    virtual Engine::Handle<Engine::SceneObject> GetSceneObject(Engine::Vector2 screenPosition);

private:
    Engine::Coroutine UpdateEveryFrame();
    void Begin(const Engine::Touch& touch);
    void Move(const Engine::Touch& touch);
    void End(const Engine::Touch& touch);
    void Report(std::string_view message, ColliderEvent& event, const Engine::Touch& touch,
                Engine::Handle<Engine::SceneObject> object);

    bool isPaused = false;
    General::Routine::Pointer updateRoutine;
    // By finger. One that is on nothing is followed all the same.
    std::map<int, Engine::Handle<Engine::SceneObject>> touches;
};

}  // namespace Kavo::Input
