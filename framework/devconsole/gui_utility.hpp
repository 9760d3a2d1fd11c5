#pragma once

#include "engine/core/type_info.hpp"
#include "engine/gui/gui.hpp"

namespace Kavo::Console::GUIUtility {

struct FieldStyles {
    Engine::Gui::Style label;
    Engine::Gui::Style textField;
    Engine::Gui::Style toggle;
};

enum class BindingFlags { Default, DeclaredOnly };

void DrawSeparator(bool vertical, float size);

// The chosen entry; none for an empty list. A selection that is not in the list stands for the first entry.
std::optional<std::string> DrawList(std::span<const std::string> list, std::string_view selection,
                                    Engine::Gui::Layout layout = {});

// Text that is not a number gives 0.
int IntField(std::string_view label, int value, const FieldStyles& styles = {}, Engine::Gui::Layout layout = {});
float FloatField(std::string_view label, float value, const FieldStyles& styles = {}, Engine::Gui::Layout layout = {});

// A row for each described field, in which numbers, flags and texts can be edited.
void DrawProperties(Engine::Instance object, BindingFlags flags = BindingFlags::Default,
                    const FieldStyles& styles = {});

}  // namespace Kavo::Console::GUIUtility
