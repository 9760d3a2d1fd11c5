#pragma once

// A component hears of contacts by implementing one of these, for the 3-D or the 2-D types. They arrive after each
// physics step, at the object of the collider and at that of its body, and reach disabled components too.
namespace Engine {

// Stay comes at every later step. A contact whose collider is destroyed ends without an Exit.
enum class ContactPhase { Enter, Stay, Exit };

template <class T>
T& ForPhase(ContactPhase phase, T& enter, T& stay, T& exit) {
    return phase == ContactPhase::Enter ? enter : phase == ContactPhase::Stay ? stay : exit;
}

// Between two solid colliders, when a body that is not kinematic holds one of them.
template <class CollisionType>
struct ICollisionHandler {
    virtual ~ICollisionHandler() = default;
    virtual void OnCollision(ContactPhase phase, const CollisionType& collision) = 0;
};

// Between a trigger and any other collider, when a body holds one of them. Both sides hear of it.
template <class ColliderType>
struct ITriggerHandler {
    virtual ~ITriggerHandler() = default;
    virtual void OnTrigger(ContactPhase phase, ColliderType& other) = 0;
};

}  // namespace Engine
