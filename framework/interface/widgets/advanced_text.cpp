/*
 * Spreads a font change from a shared asset to the texts that refer to it: setting the asset's
 * font broadcasts an event, on which a subscribed text reads the font back.
 */
#include "framework/interface/widgets/advanced_text.hpp"

#include "engine/core/type.hpp"

namespace Kavo::UI::Widgets {

void ReferenceFont::Describe(Engine::Type<ReferenceFont>& type) {
    type.Base<DataAsset>().Field("font", &ReferenceFont::font);
}

void ReferenceFont::SetFont(Engine::Font value) {
    font = std::move(value);
    onFontChanged();
}

void AdvancedText::Describe(Engine::Type<AdvancedText>& type) {
    type.Base<Text>().Field("referenceFont", &AdvancedText::referenceFont);
}

void AdvancedText::SetReferenceFont(Engine::Handle<ReferenceFont> value) {
    // This must come before the assignment, since it unsubscribes from the asset that
    // referenceFont still names.
    StopFollowing();
    referenceFont = value;
    Follow();
}

void AdvancedText::UpdateFont() {
    if (referenceFont) SetFont(referenceFont->GetFont());
}

void AdvancedText::OnEnable() {
    Text::OnEnable();
    // SetReferenceFont may have subscribed already while the text was disabled.
    StopFollowing();
    Follow();
}

void AdvancedText::OnDisable() {
    Text::OnDisable();
    StopFollowing();
}

void AdvancedText::Follow() {
    if (referenceFont) referenceFont->onFontChanged.Add(this, &AdvancedText::UpdateFont);
    UpdateFont();
}

void AdvancedText::StopFollowing() {
    if (referenceFont) referenceFont->onFontChanged.Remove(this, &AdvancedText::UpdateFont);
}

}  // namespace Kavo::UI::Widgets
