#pragma once

#include "framework/interface/widgets/drag_drop.hpp"
#include "game/model/fwd.hpp"
#include "game/world/buildings/drag_target.hpp"

namespace Engine {
class Image;
class ParticleSystem;
}  // namespace Engine

namespace Nestwell::UI {

// A care item returns to its place when its drag stops.
class CareDragItem : public Kavo::UI::Widgets::DragDropItem {
public:
    static void Describe(Engine::Type<CareDragItem>& type);

    // Dims it unless it is enabled. It can be dragged while it is enabled and not finished.
    virtual void UpdateData(bool enabled, bool finished);

protected:
    void OnDragStartInternal(Engine::PointerEventData& pointer) override;
    void OnStopDragInternal(Engine::PointerEventData* pointer) override;

    Engine::Handle<Engine::Image> icon;

private:
    Engine::Vector3 initialLocalPosition;
};

// What the player carries from the care screen into the enclosure. Each drag hits at most one target.
class UIMinigameEnclosureDragDropItem final : public CareDragItem {
public:
    static void Describe(Engine::Type<UIMinigameEnclosureDragDropItem>& type);

    // Ends the drag of any such item.
    static void Cancel();

    DragTargetType DragTarget() const { return dragTarget; }

    // Both take a world position. Resetting starts the swipe afresh there.
    void UpdateTrail(Engine::Vector3 position);
    void ResetTrail(Engine::Vector3 position);

    void Awake() override;
    void OnEnable() override;

    // With the object under the pointer, which is a target of its kind or lies below one.
    Engine::Multicast<Engine::Handle<Engine::SceneObject>> OnTargetHit;

private:
    void OnDragStartInternal(Engine::PointerEventData& pointer) override;
    void OnDragInternal(Engine::PointerEventData& pointer) override;
    void OnStopDragInternal(Engine::PointerEventData* pointer) override;

    void ShowTrail(bool show);
    void ShowSwipe(bool show);
    void StartHitCheck(const Engine::PointerEventData& pointer);
    void CheckHit(int drag, Engine::Handle<Engine::SceneObject> entered);

    DragTargetType dragTarget = DragTargetType::Food;
    // Whether passing over a target is a hit. Otherwise it has to be released there.
    bool triggerOnHover = true;
    Engine::Handle<Engine::SceneObject> trail;
    Engine::Handle<Engine::ParticleSystem> swipeEffect;

    // Drags are counted, so that a late check knows whether its own has hit already.
    int currentDrag = 0;
    int lastDragThatHit = 0;
};

// A tool of the shower and cat-care screens.
class UIMinigameShowerDragDropItem final : public CareDragItem {
public:
    static void Describe(Engine::Type<UIMinigameShowerDragDropItem>& type);

    // Snaps a dragged tool back to its place. Its drag goes on.
    static void Cancel();

    void UpdateData(bool enabled, bool finished) override;

private:
    Engine::Handle<Engine::SceneObject> finishedIcon;
};

}  // namespace Nestwell::UI
