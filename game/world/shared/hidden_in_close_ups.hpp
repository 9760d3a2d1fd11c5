#pragma once

#include "framework/foundation/general/cached_component.hpp"

namespace Nestwell::GameLogic::World {

// For ambient particles of the grounds, such as butterflies, that would cross between a minigame's close-up camera
// and its guest: its object's particles are drawn only while no minigame runs. They fly on unseen, so that the grounds
// are as they were on return.
class HiddenInCloseUps final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<HiddenInCloseUps>& type);

    void Update() override;
};

}  // namespace Nestwell::GameLogic::World
