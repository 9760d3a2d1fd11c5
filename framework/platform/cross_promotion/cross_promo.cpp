#include "framework/platform/cross_promotion/cross_promo.hpp"

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace CrossPromo {
namespace {

struct Promotion {
    bool initialized = false;
    State panelState = State::hide;
};

Promotion& Shared() { return Engine::Service<Promotion>(); }

}  // namespace

bool CrossPromo::Initialized() { return Shared().initialized; }

bool CrossPromo::IsVisible() { return Shared().panelState != State::hide; }

void CrossPromo::SetState(State state) {
    if (!Initialized()) return Engine::Log::Warning("CrossPromo: SetState() - CrossPromo not initialized!");
    Shared().panelState = state;
}

}  // namespace CrossPromo
