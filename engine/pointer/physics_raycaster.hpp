#pragma once

#include "engine/pointer/raycaster.hpp"
#include "engine/scene/layers.hpp"

namespace Engine {

// On a camera: lets pointers reach the 3-D colliders that the camera sees.
class PhysicsRaycaster : public Raycaster {
public:
    static void Describe(Type<PhysicsRaycaster>& type);

    LayerMask eventMask = LayerMask::Everything();

    // A held raycaster hits nothing, as a disabled one, but keeps the enabled state that others switch.
    void SetHeld(bool value) { held = value; }

protected:
    void Raycast(Vector2 screenPoint, std::vector<PointerHit>& hits) override;

private:
    bool held = false;
};

}  // namespace Engine
