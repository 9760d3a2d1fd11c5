/*
 * Draws controls that show the value they are given and hand back the edited one, so the caller
 * passes the result in again at the next draw. Number fields travel through text: they are
 * formatted, edited in the shared labelled text field and parsed again. DrawProperties walks the
 * described fields of an object and lets DrawProperty choose a control by the kind of value,
 * writing straight into the object's memory.
 */
#include "framework/devconsole/gui_utility.hpp"

#include "engine/core/application.hpp"
#include "engine/text/comparison.hpp"
#include "engine/text/format.hpp"

namespace Kavo::Console::GUIUtility {
namespace {

namespace Gui = Engine::Gui;

struct Line {
    Engine::Handle<Engine::Texture> lineTex = Engine::Texture::Create(Engine::Picture(1, 1, Engine::Color::Gray));
};

// The label also names the control, so two fields with the same label share that name.
std::string LabelledField(std::string_view label, const std::string& text, const FieldStyles& styles,
                          Gui::Layout layout = {}) {
    Gui::Label(label, layout, styles.label);
    return Gui::TextField(text, {.name = label, .layout = layout, .style = styles.textField, .keepsTyping = true});
}

void DrawProperty(const Engine::FieldInfo& field, void* value, const FieldStyles& styles) {
    // A function pointer loses its default arguments, hence the explicit {} for the layout. The
    // kind alone vouches for the cast from void*, so each case must pair them correctly.
    const auto edit = [&]<class T>(T* held, auto draw) { *held = draw(field.name, *held, styles, {}); };
    switch (field.value->kind) {
        case Engine::ValueKind::Int32: return edit(static_cast<int*>(value), IntField);
        case Engine::ValueKind::Float: return edit(static_cast<float*>(value), FloatField);
        case Engine::ValueKind::String: return edit(static_cast<std::string*>(value), LabelledField);
        case Engine::ValueKind::Bool: {
            bool& flag = *static_cast<bool*>(value);
            flag = Gui::Toggle(field.name, flag, styles.toggle);
            return;
        }
        default: return;
    }
}

}  // namespace

void DrawSeparator(bool vertical, float size) {
    // The size is the thickness of the line: a width when it is vertical, otherwise a height.
    Gui::Image(Engine::Service<Line>().lineTex, vertical ? Gui::Layout{.width = size} : Gui::Layout{.height = size});
}

std::optional<std::string> DrawList(std::span<const std::string> list, std::string_view selection, Gui::Layout layout) {
    constexpr int Columns = 5;
    if (list.empty()) return std::nullopt;
    // Case is ignored: in {"Low", "High"} the selection "high" is found at 1. An empty selection
    // matches nothing, not even an empty entry, and so falls back to 0.
    const auto selected = std::ranges::find_if(list, [selection](const std::string& entry) {
        return !selection.empty() &&
               Engine::Utf8::Equals(entry, selection, Engine::StringComparison::OrdinalIgnoreCase);
    });
    return list[Gui::SelectionGrid(selected == list.end() ? 0 : selected - list.begin(), list, Columns, layout)];
}

int IntField(std::string_view label, int value, const FieldStyles& styles, Gui::Layout layout) {
    return Engine::ParseInt(LabelledField(label, std::to_string(value), styles, layout)).value_or(0);
}

float FloatField(std::string_view label, float value, const FieldStyles& styles, Gui::Layout layout) {
    return Engine::ParseFloat(LabelledField(label, Engine::FormatNumber(value), styles, layout)).value_or(0);
}

void DrawProperties(Engine::Instance object, BindingFlags flags, const FieldStyles& styles) {
    for (const Engine::FieldInfo& field : object.type->fields) {
        // The type's fields include inherited ones, whose declaredBy is another type; DeclaredOnly
        // leaves those out.
        if (flags == BindingFlags::DeclaredOnly && field.declaredBy != object.type) continue;
        Gui::Row([&] { DrawProperty(field, field.In(object.address), styles); });
    }
}

}  // namespace Kavo::Console::GUIUtility
