#pragma once

#include "framework/foundation/general/cached_component.hpp"
#include "game/world/fwd.hpp"

namespace Nestwell::GameLogic::World {

// For things of the grounds that would stand between a close-up's camera and its guest: the butterflies, which cross
// it, a pen's dirt, which stands huge before it, and the finds, which a close-up's screen would not let a finger reach.
// Its particles, models and shadows are drawn, and its colliders met, only while no minigame runs on a guest, and with
// `inEveryMinigame` only while no minigame runs at all, the care screen's included; without `onItsOwnPlot` the care
// screen of a pen of its own plot leaves it, as part of what that shows. They are only unseen, so that the grounds are
// as they were on return.
class HiddenInCloseUps final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<HiddenInCloseUps>& type);

    void Update() override;
    void OnDisable() override;

private:
    bool IsCloseUp() const;
    bool IsOnItsOwnPlot(const Minigames::Statemachine::MinigameRuntime& minigame) const;
    void Show(bool show);

    bool inEveryMinigame = false;
    bool onItsOwnPlot = true;
    bool hidden = false;
};

}  // namespace Nestwell::GameLogic::World
