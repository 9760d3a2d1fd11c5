#pragma once

#include <string>
#include <vector>

#include "engine/pointer/pointer_handlers.hpp"
#include "framework/interface/widgets/advanced_text.hpp"

namespace Kavo::UI::Widgets {

// A text with links, written <a href=address>words</a>. GetText gives it with colour tags in place of those.
class HyperLinkText : public AdvancedText, public Engine::IPointerClickHandler {
public:
    struct HyperlinkInfo {
        // The first and the last vertex of the link's words.
        int startIndex = 0;
        int endIndex = 0;
        std::string data;
        // One for each line that it covers.
        std::vector<Engine::Rect> boxes;
        bool clicked = false;
    };

    static void Describe(Engine::Type<HyperLinkText>& type);

    void SetText(std::string value) override;
    const std::string& InternalText() const { return internalText; }
    // As of the last time that the mesh was built.
    const std::vector<HyperlinkInfo>& Hyperlinks() const { return hyperlinkInfos; }

    void OnPointerClick(Engine::PointerEventData& pointer) override;

    void Start() override { ResetHyperlinks(); }
    void Update() override;

    // With a handler here, a click hands over the address instead of opening it.
    Engine::Multicast<const std::string&> CustomClickCallback;

protected:
    std::string GetOutputText();
    void PopulateMesh(Engine::MeshBuilder& builder) override;

private:
    void ResetHyperlinks();

    Engine::Color hyperlinkColor = Engine::Color32(6, 69, 173);
    Engine::Color hyperlinkClickedColor = Engine::Color32(102, 51, 102);
    Engine::FontStyle hyperlinkStyle = Engine::FontStyle::Normal;
    std::string internalText;

    std::string previousText;
    std::vector<HyperlinkInfo> hyperlinkInfos;
};

}  // namespace Kavo::UI::Widgets
