#pragma once

#include "engine/core/data_asset.hpp"
#include "engine/core/multicast.hpp"
#include "engine/ui/text.hpp"

namespace Kavo::UI::Widgets {

// One asset that sets the font of every text that refers to it.
class ReferenceFont : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ReferenceFont>& type);

    const Engine::Font& GetFont() const { return font; }
    void SetFont(Engine::Font value);

    Engine::Multicast<> onFontChanged;

private:
    Engine::Font font;
};

// A text that follows its reference font while it is enabled.
class AdvancedText : public Engine::Text {
public:
    static void Describe(Engine::Type<AdvancedText>& type);

    Engine::Handle<ReferenceFont> GetReferenceFont() const { return referenceFont; }
    // With none the text keeps the font it has.
    void SetReferenceFont(Engine::Handle<ReferenceFont> value);
    void UpdateFont();

    void Awake() override { UpdateFont(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void StopFollowing();

    Engine::Handle<ReferenceFont> referenceFont;
};

}  // namespace Kavo::UI::Widgets
