/*
 * Edits one line of text from key strokes while the field has focus. OnSelect opens a session,
 * Update feeds it strokes through Apply, and EndEditing closes it. Edits pass through Replace,
 * which stores the text and calls MoveCaret; that in turn refreshes the visible part and the
 * caret. Positions count characters, not bytes.
 */
#include "engine/ui/controls/input_field.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/host/shell.hpp"
#include "engine/input/input.hpp"
#include "engine/text/utf8.hpp"
#include "engine/ui/text.hpp"

namespace Engine {
namespace {

constexpr float BlinkPeriod = 1;
constexpr float CaretWidth = 2;
// The part of the caret that hangs below the baseline.
constexpr float CaretDescent = 0.2f;

// Decodes first, so that the test sees whole characters. Pasted line breaks and tabs go too, which
// keeps the text on one line: "a\nb" becomes "ab".
std::string WithoutControls(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
    return Utf8::Encode(characters);
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Control>()
        .Field("textComponent", &InputField::textComponent, Required)
        .Field("placeholder", &InputField::placeholder)
        .Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit);
}

void InputField::SetText(std::string_view value) { Replace(0, Utf8::Length(text), value); }

void InputField::OnPointerDown(PointerEventData& pointer) {
    // Comes first because it may scroll the text to its end, and the pen positions read below must
    // match what is then shown.
    OnSelect();
    if (!isFocused || !textComponent) return;
    const auto point =
        textComponent->GetRectTransform().ScreenToLocalPoint(pointer.position, pointer.PressEventCamera());
    if (!point) return;
    const std::vector<Vector2> pens = textComponent->PenPositions();
    const auto nearest = std::ranges::min_element(pens, {}, [&](Vector2 pen) { return std::abs(pen.x - point->x); });
    // Pens count from the first shown character: with firstShown 5, the nearest pen 2 puts the
    // caret at 7.
    MoveCaret(firstShown + static_cast<int>(nearest - pens.begin()));
}

void InputField::OnSelect() {
    if (isFocused || !IsInteractable()) return;
    isFocused = true;
    textBeforeEditing = text;
    Input::SetTextInputActive(true);
    MoveCaret(Utf8::Length(text));
}

void InputField::EndEditing() {
    // A second call, such as a deselect after Return, stops here, so onEndEdit runs once per
    // session.
    if (!std::exchange(isFocused, false)) return;
    Input::SetTextInputActive(false);
    if (caret) Destroy(std::exchange(caret, {})->GetSceneObject());
    // Focus is already off, so this scrolls back to the start without making a new caret.
    MoveCaret(0);
    onEndEdit(std::string(text));
}

void InputField::Update() {
    if (!isFocused) return;
    if (!IsInteractable()) return EndEditing();
    for (const KeyStroke& stroke : Input::KeyStrokes()) {
        // An earlier stroke of the same frame may have ended the editing; the rest are then
        // dropped.
        if (isFocused) Apply(stroke);
    }
    if (caret) caret->SetEnabled(Math::Repeat(Time::UnscaledNow() - blinkStart, BlinkPeriod) < BlinkPeriod / 2);
}

void InputField::Apply(const KeyStroke& stroke) {
    if (!stroke.text.empty()) return Replace(caretIndex, caretIndex, stroke.text);
    switch (stroke.key) {
        case KeyCode::Backspace: return Replace(std::max(caretIndex - 1, 0), caretIndex, "");
        case KeyCode::Delete: return Replace(caretIndex, caretIndex + 1, "");
        case KeyCode::LeftArrow: return MoveCaret(caretIndex - 1);
        case KeyCode::RightArrow: return MoveCaret(caretIndex + 1);
        case KeyCode::Home: return MoveCaret(0);
        case KeyCode::End: return MoveCaret(Utf8::Length(text));
        case KeyCode::V:
            if (stroke.control) Replace(caretIndex, caretIndex, Service<Shell>().ClipboardText());
            return;
        // Restores the text while still focused, so onValueChanged comes before onEndEdit.
        case KeyCode::Escape: SetText(textBeforeEditing); [[fallthrough]];
        case KeyCode::Return:
        case KeyCode::KeypadEnter: return EndEditing();
        default: return;
    }
}

// With "abcd", replacing 1 to 3 by "X" gives "aXd" and caret 2. The limit cuts only the inserted
// part: limit 5 with 4 characters kept leaves room for one.
void InputField::Replace(int from, int to, std::string_view typed) {
    const std::string before = Utf8::Substring(text, 0, from);
    const std::string after = Utf8::Substring(text, to);
    std::string inserted = WithoutControls(typed);
    if (characterLimit > 0) {
        inserted = Utf8::Substring(inserted, 0, std::max(characterLimit - Utf8::Length(before + after), 0));
    }
    const bool changed = Change(text, before + inserted + after);
    MoveCaret(isFocused ? from + Utf8::Length(inserted) : 0);
    // Runs last, when text and caret agree, and passes a copy, so a handler may call SetText
    // without altering the string that others receive.
    if (changed) onValueChanged(std::string(text));
}

void InputField::MoveCaret(int index) {
    // The clamp lets the arrow keys ask for -1 or one past the end.
    caretIndex = Math::Clamp(index, 0, Utf8::Length(text));
    blinkStart = Time::UnscaledNow();
    Refresh();
}

void InputField::Refresh() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!textComponent) return;
    ShowAroundCaret();
    if (isFocused) PlaceCaret();
}

// A text that is too long scrolls sideways, by whole characters, just far enough to keep the caret in view.
void InputField::ShowAroundCaret() {
    textComponent->SetRichText(false);
    textComponent->SetWrap(false);
    // The whole text is set first to measure it; only the visible part stays in the end.
    textComponent->SetText(text);
    const std::vector<Vector2> pens = textComponent->PenPositions();
    const int length = static_cast<int>(pens.size()) - 1;
    const float width = textComponent->GetRectTransform().Size().x;
    const auto fits = [&](int from, int to) { return pens[to].x - pens[from].x <= width; };

    // Going back first fills room left by deleted characters, then going forward brings the caret
    // into view. With characters 10 wide, a width of 50 and the caret at 8, firstShown goes from 0
    // to 3.
    firstShown = std::min(firstShown, caretIndex);
    while (firstShown > 0 && fits(firstShown - 1, length)) --firstShown;
    while (firstShown < caretIndex && !fits(firstShown, caretIndex)) ++firstShown;
    int end = caretIndex;
    while (end < length && fits(firstShown, end + 1)) ++end;
    textComponent->SetText(Utf8::Substring(text, firstShown, end - firstShown));
}

void InputField::PlaceCaret() {
    if (!caret) {
        caret = SceneObject::Create("Caret", textComponent->GetSceneObject())->AddComponent<Graphic>();
        caret->SetRaycastTarget(false);
    }
    caret->SetColor(textComponent->GetColor());
    RectTransform& rect = caret->GetRectTransform();
    rect.SetPivot({0.5f, CaretDescent});
    rect.SetSize({CaretWidth, textComponent->FontSizeUsed()});
    rect.SetLocalPosition({textComponent->PenPositions().at(caretIndex - firstShown), 0});
}

}  // namespace Engine
