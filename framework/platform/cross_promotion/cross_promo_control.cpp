/*
 * Passes pointer events from a scene object up to the panel or parental gate among its parents.
 * The role decides which events count: HoldGate acts on press and release, the two others on the
 * click alone. An object therefore needs the parent that its role names.
 */
#include "framework/platform/cross_promotion/cross_promo_control.hpp"

#include "engine/core/type.hpp"
#include "framework/platform/cross_promotion/cross_promo_popup.hpp"
#include "framework/platform/cross_promotion/cross_promo_ui.hpp"

namespace CrossPromo {

void CrossPromoControl::Describe(Engine::Type<CrossPromoControl>& type) {
    type.Base<Component>().Field("role", &CrossPromoControl::role);
}

void CrossPromoControl::OnPointerDown(Engine::PointerEventData&) {
    if (role == Role::HoldGate) GetComponentInParent<CrossPromoPopup>()->OnDown();
}

void CrossPromoControl::OnPointerUp(Engine::PointerEventData&) {
    if (role == Role::HoldGate) GetComponentInParent<CrossPromoPopup>()->OnUp();
}

void CrossPromoControl::OnPointerClick(Engine::PointerEventData&) {
    if (role == Role::PanelButton) GetComponentInParent<CrossPromoUI>()->OnClick(GetSceneObject());
    if (role == Role::CloseGate) GetComponentInParent<CrossPromoPopup>()->Close();
}

}  // namespace CrossPromo
