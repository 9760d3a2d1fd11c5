#pragma once

#include "engine/pointer/pointer_handlers.hpp"
#include "engine/scene/component.hpp"

namespace CrossPromo {

// Lets designers bind an object to the panel or the parental gate that it lies in.
class CrossPromoControl final : public Engine::Component,
                                public Engine::IPointerDownHandler,
                                public Engine::IPointerUpHandler,
                                public Engine::IPointerClickHandler {
public:
    enum class Role { PanelButton, HoldGate, CloseGate };

    static void Describe(Engine::Type<CrossPromoControl>& type);

    void OnPointerDown(Engine::PointerEventData&) override;
    void OnPointerUp(Engine::PointerEventData&) override;
    void OnPointerClick(Engine::PointerEventData&) override;

private:
    Role role = Role::PanelButton;
};

}  // namespace CrossPromo
