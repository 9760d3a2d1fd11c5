#pragma once

#include "engine/physics/rigidbody.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::Physics {

// Puts a fast body back in front of a thin collider that it has jumped over.
class DontGoThroughThings : public General::CachedComponent {
public:
    static void Describe(Engine::Type<DontGoThroughThings>& type);

    void Awake() override;
    void FixedUpdate() override;

    Engine::LayerMask layerMask = Engine::LayerMask::Everything();
    // The share of its smallest extent by which it is left sunk into what it hit.
    float skinWidth = 0.1f;

private:
    Engine::Handle<Engine::Rigidbody> cachedRigidbody;
    Engine::Vector3 previousPosition;
    float minimumExtent = 0;
    float partialExtent = 0;
};

}  // namespace Kavo::Physics
