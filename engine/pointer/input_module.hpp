#pragma once

#include <map>
#include <optional>

#include "engine/input/touch.hpp"
#include "engine/pointer/pointer_event_data.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class PointerEventSystem;

// Turns the mouse and the fingers into pointer events.
class InputModule : public Component {
public:
    static void Describe(Type<InputModule>& type);

    // Part of the frame.
    void Process(PointerEventSystem& system);

protected:
    // Null for a pointer that it does not know. On a desktop the first finger answers for the left mouse button.
    std::shared_ptr<PointerEventData> GetLastPointerEventData(int pointerId) const;

    void OnDisable() override;

private:
    struct Pointer {
        std::shared_ptr<PointerEventData> data;
        std::optional<std::int64_t> releaseFrame;

        bool WasJustReleased() const;
    };

    void ProcessTouch(PointerEventSystem& system, const Touch& touch);
    void ProcessMouse(PointerEventSystem& system);
    std::shared_ptr<PointerEventData> DataOf(int pointerId);

    std::map<int, Pointer> pointers;
};

}  // namespace Engine
