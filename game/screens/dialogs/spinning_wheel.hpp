#pragma once

#include "engine/core/multicast.hpp"
#include "engine/math/color.hpp"
#include "engine/pointer/pointer_handlers.hpp"
#include "framework/foundation/general/cached_component.hpp"
#include "game/screens/dialogs/fwd.hpp"

namespace Nestwell::UI::Dialogs {

// One slot of the prize wheel. Its picture and count stay upright on the screen as the wheel turns, so that a slot at
// the bottom reads as well as one at the top.
class UISpinningWheelItem final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<UISpinningWheelItem>& type);

    void LateUpdate() override;

    Engine::Handle<ItemSettings> Item() const { return item; }
    Engine::Color Color() const { return color; }

    void UpdateData(Engine::Handle<ItemSettings> prize, Engine::Color sliceColor);

private:
    void OnReturnedToPool() { item = nullptr; }

    Engine::Handle<Engine::Image> image;
    Engine::Handle<Engine::Image> slice;
    Engine::Handle<Engine::Text> countText;

    Engine::Handle<ItemSettings> item;
    Engine::Color color;
};

// Follows the finger and, let go fast enough, turns as a rigid body until its angular drag stops it. A flick is as fast
// as its fastest moment in the last half second of its drag. The slot at the top wins. Let go too slowly, it stops dead
// where it was let go: any move after that, even a slip back and forth, reads as a spin that fails to pay. Angles are
// in degrees, counter-clockwise. A tap on the paw in the middle spins it; a tap elsewhere is answered as a flick too
// gentle to spin it.
class UISpinningWheel final : public Kavo::General::CachedComponent,
                              public Engine::IPointerClickHandler,
                              public Engine::IPointerDownHandler,
                              public Engine::IBeginDragHandler,
                              public Engine::IDragHandler,
                              public Engine::IEndDragHandler {
public:
    enum class State { None, StartSpin, IsSpinning, FinishedSpinning };

    static void Describe(Engine::Type<UISpinningWheel>& type);

    // The slot that a turn of 0 to 360 degrees brings to the top.
    static int SlotAtTop(float rotation, int slotCount);

    // Makes it ready for a spin: the first prize at the top, the others clockwise, a colour for each.
    void Initialize(const std::vector<Engine::Handle<ItemSettings>>& prizes, float radius,
                    const std::vector<Engine::Color>& colors);
    bool IsSpinning() const { return state == State::IsSpinning; }
    // None past the last slot.
    Engine::Handle<UISpinningWheelItem> Slot(int index) const {
        return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
    }

    void OnPointerClick(Engine::PointerEventData& pointer) override;
    void OnPointerDown(Engine::PointerEventData& pointer) override;
    void OnBeginDrag(Engine::PointerEventData& pointer) override;
    void OnDrag(Engine::PointerEventData& pointer) override;
    void OnEndDrag(Engine::PointerEventData& pointer) override;

    void Awake() override;
    void FixedUpdate() override;

    // With the winning slot's position in the world. A wheel without slots stops in silence.
    Engine::Multicast<Engine::Vector3, Engine::Handle<ItemSettings>> OnFinishedSpin;
    // When a hand takes hold of it while it waits for a spin.
    Engine::Multicast<> OnTaken;
    // When a drag has ended too slowly to spin it, or a tap has come in place of a drag. The wheel stands still.
    Engine::Multicast<> OnTooGentle;

private:
    // One moving frame of a drag.
    struct Turn {
        float time;
        float speed;
    };

    Engine::Handle<UISpinningWheelItem> AddSlot(float degreesClockwise, float radius);
    float AngleAt(Engine::Vector2 screenPoint) const;
    bool IsOnPaw(Engine::Vector2 screenPoint) const;
    float FlickSpeed() const;
    void ForgetOldTurns();
    void Hold() const;
    void FinishSpin();
    void SoundTicker();

    Engine::Handle<Engine::SceneObject> itemTemplate;
    Sound tickerSound;
    float tickDegrees = 15;

    Engine::Handle<Engine::Rigidbody2D> cachedRigidbody;
    float baseAngle = 0;
    float lastAngle = 0;
    float velocity = 0;
    // Of the press, and then of the drag's last move, in game seconds.
    float lastMoveTime = 0;
    std::vector<Turn> recentTurns;
    State state = State::None;
    int tick = 0;
    std::vector<Engine::Handle<UISpinningWheelItem>> items;
};

}  // namespace Nestwell::UI::Dialogs
