#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/multicast.hpp"
#include "engine/gui/gui_skin.hpp"
#include "engine/input/key_code.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/texture.hpp"

// The immediate-mode interface for debugging, drawn over everything else. Its origin is the screen's top left corner.
namespace Engine::Gui {

using Contents = std::function<void()>;

// In pixels; 0 leaves a length to the contents. Across its group a control takes all the room that there is. Along it,
// one control of each group may `expand` into what the others leave.
struct Layout {
    float width = 0;
    float height = 0;
    bool expand = false;
};

// What is left open comes from the skin.
struct Style {
    std::optional<Color> textColor;
    std::optional<float> fontSize;
    std::optional<float> padding;
    std::optional<Color> background;
    std::optional<Color> hoverBackground;
    bool wordWrap = false;
};

enum class Frame { None, Box, Window };

// Raised once a frame. Everything below may be called only by its handlers; without any, the interface costs nothing.
Multicast<>& OnDraw();

// No skin stands for the one in use.
void WithSkin(Handle<GuiSkin> skin, const Contents& contents);
// The controls of disabled contents are dimmed and do not react.
void Enabled(bool enabled, const Contents& contents);

// The outermost group: a column in the window frame.
void Area(const Rect& rect, std::string_view title, const Contents& contents);
void Row(const Contents& contents);
void Column(const Contents& contents, Frame frame = Frame::None, Layout layout = {});
// A column that scrolls. With no height of its own it expands.
void ScrollView(Vector2& position, const Contents& contents, Layout layout = {}, bool alwaysShowsBar = false);
void FlexibleSpace();

void Label(std::string_view text, Layout layout = {}, const Style& style = {});
// Outside the flow, counted from the corner of its area.
void LabelAt(const Rect& rect, std::string_view text, const Style& style = {});
void Image(Handle<Texture> texture, Layout layout);
bool Button(std::string_view text, Layout layout = {}, const Style& style = {});
bool Toggle(std::string_view text, bool value, const Style& style = {});
// The entry that was just chosen, or else `selected`.
int SelectionGrid(int selected, std::span<const std::string> entries, int columns, Layout layout = {});

struct TextFieldOptions {
    // For the keyboard focus.
    std::string_view name;
    Layout layout = {.expand = true};
    Style style;
    // While it has the focus it shows what was typed, whatever text it is given.
    bool keepsTyping = false;
};

std::string TextField(const std::string& text, const TextFieldOptions& options = {});

bool IsAnyControlFocused();
bool IsFocused(std::string_view name);
void FocusControl(std::string_view name);

// Whether the key went down in this frame. If so, it and what it typed reach nobody else.
bool TakeKey(KeyCode key);

// Where the last frame drew the controls with that caption or name, in the screen's own coordinates.
std::vector<Rect> FindControls(std::string_view caption);

}  // namespace Engine::Gui
