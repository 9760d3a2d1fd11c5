#pragma once

#include <string>

#include "engine/core/multicast.hpp"
#include "engine/pointer/pointer_handlers.hpp"
#include "engine/ui/controls/control.hpp"

namespace Engine {

class Graphic;
class Text;
struct KeyStroke;

// One line that the player can edit while it is selected. Return ends the editing, and Escape also takes it back.
class InputField : public Control, public IPointerDownHandler, public ISelectHandler, public IDeselectHandler {
public:
    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return text; }
    // Tells the handlers when the text has changed.
    void SetText(std::string_view value);
    Handle<Text> TextComponent() const { return textComponent; }
    bool IsFocused() const { return isFocused; }

    void OnPointerDown(PointerEventData& pointer) override;
    void OnSelect() override;
    void OnDeselect() override { EndEditing(); }

    void OnEnable() override { Refresh(); }
    void Update() override;
    void OnDisable() override { EndEditing(); }

    Multicast<const std::string&> onValueChanged;
    Multicast<const std::string&> onEndEdit;

private:
    void EndEditing();
    void Apply(const KeyStroke& stroke);
    // Puts `typed` in place of some characters, with the caret after it.
    void Replace(int from, int to, std::string_view typed);
    void MoveCaret(int index);
    void Refresh();
    void ShowAroundCaret();
    void PlaceCaret();

    Handle<Text> textComponent;
    // Shown while the text is empty.
    Handle<Graphic> placeholder;
    std::string text;
    // 0 for no limit.
    int characterLimit = 0;

    bool isFocused = false;
    std::string textBeforeEditing;
    int caretIndex = 0;
    int firstShown = 0;
    float blinkStart = 0;
    Handle<Graphic> caret;
};

}  // namespace Engine
