/*
 * Puts localized text into the label or input field on the same object. Start, a later enabling, a
 * new key and the OnLocalize message all end in Localize, which looks up the key, fills in the
 * parameters and remembers the language. OnLocalize compares that language to skip work already
 * done.
 */
#include "framework/interface/widgets/localize_label.hpp"

#include "engine/core/type.hpp"
#include "engine/ui/controls/input_field.hpp"
#include "engine/ui/text.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/foundation/localization/localizer.hpp"

namespace Kavo::UI::Localization {

using Kavo::Localization::Localizer;

void LocalizeLabel::UILocalizeLabelParameter::Describe(Engine::Type<UILocalizeLabelParameter>& type) {
    type.Field("key", &UILocalizeLabelParameter::key).Field("value", &UILocalizeLabelParameter::value);
}

void LocalizeLabel::Describe(Engine::Type<LocalizeLabel>& type) {
    type.Base<CachedComponent>()
        .Field("key", &LocalizeLabel::key)
        .Field("parameters", &LocalizeLabel::parameters)
        .Message("OnLocalize", &LocalizeLabel::OnLocalize);
}

void LocalizeLabel::Localize() {
    const auto label = GetComponent<Engine::Text>();
    // An empty language means that nothing was localized yet, so the label still holds its id.
    // Later it holds a translation, which must not be taken for a key.
    if (label && language.empty() && key.empty()) key = label->GetText();

    const std::string text = LocalizedText();
    // The label may belong to an input field; the text then goes in through the field, so that
    // both agree.
    if (const auto field = GetComponent<Engine::InputField>(); label && field && field->TextComponent() == label) {
        field->SetText(text);
    } else if (label) {
        label->SetText(text);
    }
    language = Localizer::CurrentLanguage();
}

void LocalizeLabel::SetKey(std::string value) {
    key = std::move(value);
    Localize();
}

void LocalizeLabel::Start() {
    started = true;
    Localize();
}

void LocalizeLabel::OnEnable() {
    // The first enabling comes before Start, which does the first pass itself.
    if (started) Localize();
}

void LocalizeLabel::OnLocalize() {
    if (language != Localizer::CurrentLanguage()) Localize();
}

std::string LocalizeLabel::LocalizedText() const {
    std::string text = key.empty() ? "" : Localizer::Get(key);
    for (const auto& parameter : parameters) {
        // Parameters work in order on the running text, so a later one can also replace a
        // placeholder that an earlier value brought in.
        text = Extensions::StringExtension::Substitute(text, parameter.key, parameter.value);
    }
    return text;
}

}  // namespace Kavo::UI::Localization
