#pragma once

#include <string_view>

#include "engine/core/coroutine.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

// A part of a scene object. The engine calls its hooks; an error in one is logged and the frame goes on.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    SceneObject& GetSceneObject() const { return *sceneObject; }
    Transform& GetTransform() const { return sceneObject->GetTransform(); }

    const std::string& Name() const final;
    void SetName(std::string value) final { sceneObject->SetName(std::move(value)); }
    std::string Path() const final;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // True from just before OnEnable until just before OnDisable.
    bool IsActiveAndEnabled() const { return isRunning; }
    bool HasWoken() const { return hasWoken; }

    template <class T>
    Handle<T> GetComponent() const {
        return sceneObject->GetComponent<T>();
    }

    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        return sceneObject->GetComponentInChildren<T>(includeInactive);
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return sceneObject->GetComponentsInChildren<T>(includeInactive);
    }

    template <class T>
    Handle<T> GetComponentInParent(bool includeInactive = false) const {
        return sceneObject->GetComponentInParent<T>(includeInactive);
    }

    // Runs the first step at once. The routine ends when the scene object is deactivated or this is destroyed;
    // disabling does not end it. On an inactive object this logs an error and starts nothing.
    RoutineHandle StartRoutine(Coroutine body);
    void StopAllRoutines();

    // Calls the described message of that name. False when there is none.
    bool Receive(std::string_view message, const MessageArgument& argument = {});

    // Scheduled calls of described messages, in scaled time. They also run while inactive, and at most once a frame.
    void Invoke(std::string_view message, float delay);
    void InvokeRepeating(std::string_view message, float delay, float interval);
    // An empty name stands for all.
    void CancelInvoke(std::string_view message = {});
    bool IsInvoking(std::string_view message = {}) const;

    // Runs when its object is first active, enabled or not. Awake and Start are also messages, which pools send
    // again, so neither is constructor work.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Runs before its first per-frame hook.
    virtual void Start() {}
    // These three cost nothing unless they are overridden.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}

    // The remaining hooks reach every component that has woken, active or not.
    virtual void OnDestroy() {}
    // Its object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    // A child was added, removed or moved among its siblings.
    virtual void OnChildrenChanged() {}
    virtual void OnApplicationFocus(bool /*isFocused*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class ComponentScheduler;
    friend class SceneObject;

    // Runs whichever of Awake, OnEnable and OnDisable it takes to agree with the flags.
    void Reconcile();
    bool ShouldRun() const;
    void Dismantle() final;

    SceneObject* sceneObject = nullptr;
    // Counts its enablings, so that the scheduler can tell a current entry from an old one.
    std::uint32_t run = 0;
    bool enabled = true;
    bool hasWoken = false;
    bool hasStarted = false;
    bool isRunning = false;
    bool hasRoutines = false;
};

}  // namespace Engine
