/*
 * Shows anchor markup as styled links and finds which one was clicked. internalText holds the
 * markup; GetOutputText turns it into rich text and notes the vertex range of each link,
 * PopulateMesh builds the mesh and turns the ranges into boxes, and OnPointerClick tests the
 * boxes. The ranges fit just the text of the same pass, which is why PopulateMesh sets the text
 * anew before building.
 */
#include "framework/interface/widgets/hyper_link_text.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/host/shell.hpp"
#include "engine/text/regex.hpp"
#include "engine/text/utf8.hpp"

namespace Kavo::UI::Widgets {
namespace {

using Engine::Rect;

constexpr int VerticesPerCharacter = 4;

const Engine::Regex& LinkMarkup() {
    // An address needs at least one character, otherwise the markup stays as plain text. The lazy
    // middle group stops at the first closing tag, so neighbouring links stay apart.
    static const Engine::Regex markup(R"(<a href=([^>\n\s]+)>(.*?)(</a>))", {.singleLine = true});
    return markup;
}

std::string OpeningTags(Engine::FontStyle style, Engine::Color32 color) {
    return fmt::format("{}{}<color=#{:02X}{:02X}{:02X}{:02X}>", IsItalic(style) ? "<i>" : "",
                       IsBold(style) ? "<b>" : "", color.r, color.g, color.b, color.a);
}

// Closes in the reverse of the order in which OpeningTags opens, so that the tags nest.
std::string ClosingTags(Engine::FontStyle style) {
    return fmt::format("</color>{}{}", IsBold(style) ? "</b>" : "", IsItalic(style) ? "</i>" : "");
}

// A vertex left of the box so far has wrapped onto a new line.
std::vector<Rect> BoxesAround(const std::vector<Engine::UIVertex>& vertices, int start, int end) {
    std::vector<Rect> boxes;
    for (int i = start; i < std::min(end, static_cast<int>(vertices.size())); ++i) {
        const Rect point = Rect::FromPositionSize(vertices[i].position, {});
        // For a link that starts at x 40 and wraps to x 0, 0 < 40 opens a second box.
        if (boxes.empty() || point.x < boxes.back().x) {
            boxes.push_back(point);
        } else {
            boxes.back() = Union(boxes.back(), point);
        }
    }
    return boxes;
}

}  // namespace

void HyperLinkText::Describe(Engine::Type<HyperLinkText>& type) {
    type.Base<AdvancedText>()
        .Field("hyperlinkColor", &HyperLinkText::hyperlinkColor)
        .Field("hyperlinkClickedColor", &HyperLinkText::hyperlinkClickedColor)
        .Field("hyperlinkStyle", &HyperLinkText::hyperlinkStyle)
        .Field("internalText", &HyperLinkText::internalText);
}

void HyperLinkText::SetText(std::string value) {
    internalText = std::move(value);
    if (internalText != previousText) ResetHyperlinks();
}

void HyperLinkText::Update() {
    // Catches a change of internalText that did not go through SetText.
    if (internalText != previousText) ResetHyperlinks();
}

void HyperLinkText::ResetHyperlinks() {
    // This also forgets which links were clicked; the resize in GetOutputText would otherwise keep
    // that mark from one pass to the next.
    hyperlinkInfos.clear();
    previousText = internalText;
    Text::SetText(GetOutputText());
    SetAllDirty();
}

std::string HyperLinkText::GetOutputText() {
    const std::vector<Engine::RegexMatch> matches = LinkMarkup().Matches(internalText);
    hyperlinkInfos.resize(matches.size());
    std::string output;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const Engine::RegexMatch& match = matches[i];
        HyperlinkInfo& link = hyperlinkInfos[i];
        output.append(internalText, copied, match[0].offset - copied);
        output += OpeningTags(hyperlinkStyle, link.clicked ? hyperlinkClickedColor : hyperlinkColor);
        link.data = match[1].value;
        // The tags count too. Two characters of text and the 17 of a colour tag make 19, so
        // startIndex is 76; a link text of two more makes 21, so endIndex is 83.
        link.startIndex = VerticesPerCharacter * Engine::Utf8::Length(output);
        output += match[2].value;
        link.endIndex = VerticesPerCharacter * Engine::Utf8::Length(output) - 1;
        output += ClosingTags(hyperlinkStyle);
        copied = match[0].EndOffset();
    }
    return output.append(internalText, copied);
}

void HyperLinkText::PopulateMesh(Engine::MeshBuilder& builder) {
    // The base SetText is named outright, since this class's own would take the output for new
    // markup.
    Text::SetText(GetOutputText());
    Text::PopulateMesh(builder);
    for (HyperlinkInfo& link : hyperlinkInfos)
        link.boxes = BoxesAround(builder.vertices, link.startIndex, link.endIndex);
}

void HyperLinkText::OnPointerClick(Engine::PointerEventData& pointer) {
    const auto point = GetRectTransform().ScreenToLocalPoint(pointer.position, pointer.PressEventCamera());
    if (!point) return;
    const auto hit = std::ranges::find_if(hyperlinkInfos, [&](const HyperlinkInfo& link) {
        return std::ranges::any_of(link.boxes, [&](const Rect& box) { return box.Contains(*point); });
    });
    if (hit == hyperlinkInfos.end()) return;

    hit->clicked = true;
    // A handler may change the text, and with it the list of links.
    const std::string address = hit->data;
    // A callback that is set replaces the opening of the link.
    if (CustomClickCallback) return CustomClickCallback(address);
    Engine::Service<Engine::Shell>().OpenLinkOrSaySo(address);
}

}  // namespace Kavo::UI::Widgets
