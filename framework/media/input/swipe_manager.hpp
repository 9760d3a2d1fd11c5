#pragma once

#include "framework/foundation/general/interfaces.hpp"
#include "framework/foundation/singleton/component_singleton.hpp"
#include "framework/media/input/swipe.hpp"

namespace Kavo::Input {

// Follows every finger, and reports it as a swipe once it has travelled far enough.
class SwipeManager final : public Singleton::ComponentSingleton<SwipeManager>, public General::IPausable {
public:
    static void Describe(Engine::Type<SwipeManager>& type);

    // Made on first use, except outside play and during shutdown.
    static Engine::Handle<SwipeManager> Instance();

    // These two include the swipes that are still new.
    static int SwipeCount();
    static std::shared_ptr<Swipe> GetSwipe(int fingerId);
    // The valid ones.
    static std::vector<std::shared_ptr<Swipe>> Swipes();
    // Drops all swipes without an event.
    static void Reset();

    bool IsPaused() const override { return isPaused; }
    bool Pause() override { return !std::exchange(isPaused, true); }
    bool Continue() override { return std::exchange(isPaused, false); }

    // Nothing here raises it.
    Engine::Multicast<SwipeDirection> OnSwipe;
    Engine::Multicast<const Swipe&> OnSwipeStart;
    Engine::Multicast<const Swipe&> OnSwipeEnd;
    // In every frame, from the one that it starts in.
    Engine::Multicast<const Swipe&> OnSwipeUpdate;

    // In pixels.
    float minPhoneSwipeDistance = 3;
    float minTabletSwipeDistance = 11;

private:
    Engine::HideFlags HideFlags() const override;
    void Update() override;

    std::shared_ptr<Swipe> Find(int fingerId) const;
    void Follow(int fingerId);
    void Drop(std::shared_ptr<Swipe> swipe);

    bool isPaused = false;
    // Oldest first. Handlers may reset them, so loops run over a copy.
    std::vector<std::shared_ptr<Swipe>> swipes;
};

}  // namespace Kavo::Input
