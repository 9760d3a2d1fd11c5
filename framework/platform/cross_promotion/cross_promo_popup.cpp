/*
 * Opens a stored link after one unbroken hold. Show stores the link and clears the count, a press
 * stamps the time, and Update measures from that stamp while the button is down. A release puts
 * the count back to zero, so two short holds do not add up.
 */
#include "framework/platform/cross_promotion/cross_promo_popup.hpp"

#include <algorithm>

#include "engine/core/type.hpp"
#include "framework/platform/cross_promotion/cross_promo.hpp"

namespace CrossPromo {
namespace {

constexpr float HoldSeconds = 5;
// Caps the count just past HoldSeconds so that the label ends at 0: 5 - 5.1 rounds up to 0, where
// an uncapped 6.5 would show -1.
constexpr float LongestCount = 5.1f;

}  // namespace

void CrossPromoPopup::Describe(Engine::Type<CrossPromoPopup>& type) {
    type.Base<Component>()
        .Field("textParentPopup", &CrossPromoPopup::textParentPopup, Engine::Required)
        .Field("textParentButton", &CrossPromoPopup::textParentButton, Engine::Required)
        .Field("textCounter", &CrossPromoPopup::textCounter, Engine::Required);
}

void CrossPromoPopup::Init(const Options& options) {
    textParentPopup->SetText(options.textParentPopup);
    textParentButton->SetText(options.textParentButton);
    if (options.fontParentPopup) textParentPopup->SetFont(*options.fontParentPopup);
    if (options.fontParentButton) textParentButton->SetFont(*options.fontParentButton);
    if (options.fontParentCounter) textCounter->SetFont(*options.fontParentCounter);
}

void CrossPromoPopup::Show(std::string linkToOpen) {
    // The count may still stand past five from the last link; without this reset the next Update
    // would open the new link with no hold.
    SetTime(0);
    GetSceneObject().SetActive(true);
    down = false;
    link = std::move(linkToOpen);
}

void CrossPromoPopup::OnDown() {
    down = true;
    timeStart = Engine::DateTime::Now();
}

void CrossPromoPopup::OnUp() {
    down = false;
    SetTime(0);
}

void CrossPromoPopup::SetTime(float seconds) {
    counter = std::clamp(seconds, 0.0f, LongestCount);
    textCounter->SetText(std::to_string(Engine::Math::CeilToInt(HoldSeconds - counter)));
}

void CrossPromoPopup::Update() {
    if (down) SetTime(static_cast<float>((Engine::DateTime::Now() - timeStart).TotalSeconds()));
    if (counter < HoldSeconds) return;
    CrossPromo::OpenLink(link);
    Close();
    down = false;
}

}  // namespace CrossPromo
