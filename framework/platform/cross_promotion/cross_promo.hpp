#pragma once

#include "engine/scene/component.hpp"

namespace CrossPromo {

// How much of the panel shows: nothing, its start button, or the page of banners.
enum class State { hide, start, full };

// The banners for the maker's other games.
class CrossPromo final : public Engine::Component {
public:
    static bool Initialized();
    static bool IsVisible();
    // Only warns until the feature has been initialized.
    static void SetState(State state);
};

}  // namespace CrossPromo
