#pragma once

#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::UI::Localization {

// Shows the localized text of an id in the text on its object. Without a key, the text written there is the id.
class LocalizeLabel : public General::CachedComponent {
public:
    // A placeholder and what replaces it.
    struct UILocalizeLabelParameter {
        static void Describe(Engine::Type<UILocalizeLabelParameter>& type);

        std::string key;
        std::string value;
    };

    static void Describe(Engine::Type<LocalizeLabel>& type);

    const std::string& Key() const { return key; }
    // Shows the text of another id at once.
    void SetKey(std::string value);
    void Localize();

    void Start() override;
    void OnEnable() override;

private:
    void OnLocalize();
    std::string LocalizedText() const;

    std::string key;
    std::vector<UILocalizeLabelParameter> parameters;

    bool started = false;
    std::string language;
};

}  // namespace Kavo::UI::Localization
