#pragma once

#include "engine/pointer/pointer_event_data.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

// While it is enabled, pointers can reach the objects that it finds.
class Raycaster : public Component {
public:
    static void Describe(Type<Raycaster>& type);

    // Of all enabled raycasters, the uppermost first.
    static std::vector<PointerHit> HitsAt(Vector2 screenPoint);

protected:
    // Appends in any order.
    virtual void Raycast(Vector2 screenPoint, std::vector<PointerHit>& hits) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
