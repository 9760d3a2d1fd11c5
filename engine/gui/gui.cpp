/*
 * Draws the controls of an immediate-mode interface through Dear ImGui, with a layout of its own
 * in rows and columns. A container opens a group through RunGroup; a control in the flow takes a
 * Slot, which gives it an identity and its room, may apply a Styled, and then draws. Sizes known
 * only after drawing are kept in the GuiSystem's measurements for the next frame, so a changed
 * layout needs a frame to settle. Scope guards undo the pushes even when contents throw, so their
 * order of declaration matters.
 */
#include "engine/gui/gui.hpp"

#include <imgui.h>

#include "engine/core/application.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/gui/gui_system.hpp"
#include "engine/input/screen.hpp"

namespace Engine::Gui {
namespace {

constexpr float Rounding = 3;
constexpr size_t LongestTyping = 1024;

GuiSystem& System() { return Service<GuiSystem>(); }
const GuiSkin& Skin() { return *System().skin; }

GuiSystem::Group& CurrentGroup() {
    if (System().groups.empty()) throw std::logic_error("A control was drawn outside any area.");
    return System().groups.back();
}

ImVec2 ToIm(Vector2 vector) { return {vector.x, vector.y}; }
ImVec4 ToIm(Color color) { return {color.r, color.g, color.b, color.a}; }
Vector2 FromIm(ImVec2 vector) { return {vector.x, vector.y}; }
// Applies the library's current opacity, so frames drawn by hand fade along with disabled
// controls.
ImU32 Dimmed(Color color) { return ImGui::GetColorU32(ToIm(color)); }

Vector2 Cursor() { return FromIm(ImGui::GetCursorScreenPos()); }
Rect LastItem() { return Rect::FromMinMax(FromIm(ImGui::GetItemRectMin()), FromIm(ImGui::GetItemRectMax())); }

// While it lasts, the library draws in this style over the skin.
class Styled {
public:
    explicit Styled(const Style& style) : padding(style.padding.value_or(Skin().padding)), outerScale(font.Scale) {
        // The scale changes before PushFont because the library works out the text size when a
        // font is made current; the destructor restores it before PopFont for the same reason. The
        // font is shared, so instances must be strictly nested.
        font.Scale = std::max(style.fontSize.value_or(Skin().fontSize), 1.0f) / GuiSystem::FontPixels;
        ImGui::PushFont(&font);
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {padding, padding});
        ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, Rounding);
        const Color background = style.background.value_or(Skin().controlColor);
        const Color hovered = style.hoverBackground.value_or(Lerp(background, Color::White, 0.15f));
        Paint({ImGuiCol_Text}, style.textColor.value_or(Skin().textColor));
        Paint({ImGuiCol_Button, ImGuiCol_FrameBg}, background);
        Paint({ImGuiCol_ButtonHovered, ImGuiCol_FrameBgHovered}, hovered);
        Paint({ImGuiCol_ButtonActive, ImGuiCol_FrameBgActive}, Skin().accentColor);
    }

    ~Styled() {
        ImGui::PopStyleColor(colorCount);
        ImGui::PopStyleVar(2);
        font.Scale = outerScale;
        ImGui::PopFont();
    }

    const float padding;

private:
    void Paint(std::initializer_list<ImGuiCol> parts, Color color) {
        for (const ImGuiCol part : parts) ImGui::PushStyleColor(part, ToIm(color));
        colorCount += static_cast<int>(parts.size());
    }

    ImFont& font = *ImGui::GetIO().Fonts->Fonts[0];
    const float outerScale;
    int colorCount = 0;
};

// The next place in the current group. Whatever is drawn there is known by that place from frame to frame.
class Slot {
public:
    explicit Slot(const Layout& layout) : expands(layout.expand) {
        GuiSystem::Group& group = CurrentGroup();
        if (group.isRow && group.itemCount > 0) ImGui::SameLine();
        // The place is the identity, so a control that appears or vanishes shifts the identity of
        // those after it in the group.
        ImGui::PushID(group.itemCount++);

        const int along = group.isRow ? 0 : 1;
        room = group.limit - Cursor();
        // What follows the expanding control was measured in the last frame. In a row with 300
        // pixels left and 80 trailing, it gets 220.
        room[along] -= expands ? System().measurements[group.id].trailing : 0;
        room = glm::max(room, Vector2(1));
        if (expands) size[along] = room[along];
        if (!group.isRow) size.x = room.x;
        if (layout.width > 0) size.x = room.x = layout.width;
        if (layout.height > 0) size.y = room.y = layout.height;
    }

    ~Slot() {
        GuiSystem::Group& group = System().groups.back();
        // The control must still be the last item here, so a Slot is declared before everything
        // that finishes its item.
        if (expands) group.endOfExpansion = LastItem().Max()[group.isRow ? 0 : 1];
        ImGui::PopID();
    }

    Vector2 SizeOr(Vector2 natural) const { return {size.x > 0 ? size.x : natural.x, size.y > 0 ? size.y : natural.y}; }

    // 0 where the contents decide.
    Vector2 size;
    Vector2 room;

private:
    bool expands;
};

void RunGroup(bool isRow, Vector2 limit, const Contents& contents) {
    System().groups.push_back({.id = ImGui::GetID("group"), .isRow = isRow, .limit = limit});
    ImGui::BeginGroup();
    const ScopeExit end([] {
        ImGui::EndGroup();
        const GuiSystem::Group group = System().groups.back();
        System().groups.pop_back();
        const float end = LastItem().Max()[group.isRow ? 0 : 1];
        // With a limit of 400, an expanding control first reaches 400 and its neighbour ends at
        // 480. The 80 noted here make it stop at 320 in the next frame, and the group ends at 400.
        // Where nothing expands, the result is 0.
        System().measurements[group.id].trailing = end - group.endOfExpansion.value_or(end);
    });
    contents();
}

void FillWindow(const Contents& contents) {
    RunGroup(false, Cursor() + FromIm(ImGui::GetContentRegionAvail()), contents);
}

// The library counts y downwards, the noted rectangle upwards from the bottom: on a screen 600
// high, a control whose lower edge is at 30 gets y = 570.
void NoteControl(std::string_view caption, const Rect& rect = LastItem()) {
    System().controls.push_back(
        {std::string(caption), {rect.x, Screen::Size().y - rect.YMax(), rect.width, rect.height}});
}

// Captions are drawn here, since the library would read meanings into some of their characters.
struct Caption {
    // A wrap width of 0 means no wrapping. The text is only viewed, so it must outlive the
    // caption.
    Caption(std::string_view text, const Slot& slot, const Style& style, float padding)
        : text(text), wrapWidth(style.wordWrap ? std::max(slot.room.x - 2 * padding, 1.0f) : 0) {
        size = FromIm(ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, wrapWidth));
        boxSize = slot.SizeOr(size + 2 * padding);
    }

    void Draw(Vector2 corner) const {
        ImGui::GetWindowDrawList()->AddText(nullptr, 0, ToIm(corner), ImGui::GetColorU32(ImGuiCol_Text), text.data(),
                                            text.data() + text.size(), wrapWidth);
        NoteControl(text);
    }

    std::string_view text;
    float wrapWidth;
    Vector2 size;
    Vector2 boxSize;
};

// The library keeps its own copy of the text while a field has the focus.
int ShowGivenText(ImGuiInputTextCallbackData* field) {
    // This refers to a variable in TextField. Clearing it makes the replacement happen once; while
    // it is null, the typing is left alone.
    auto*& given = *static_cast<const std::string**>(field->UserData);
    if (!given) return 0;
    field->DeleteChars(0, field->BufTextLen);
    field->InsertChars(0, std::exchange(given, nullptr)->c_str());
    return 0;
}

}  // namespace

Multicast<>& OnDraw() { return System().onDraw; }

void WithSkin(Handle<GuiSkin> skin, const Contents& contents) {
    const Handle<GuiSkin> outer = std::exchange(System().skin, skin ? skin : System().skin);
    const ScopeExit restore([&] { System().skin = outer; });
    contents();
}

void Enabled(bool enabled, const Contents& contents) {
    ImGui::BeginDisabled(!enabled);
    const ScopeExit end(&ImGui::EndDisabled);
    contents();
}

void Area(const Rect& rect, std::string_view title, const Contents& contents) {
    ImGui::SetNextWindowPos(ToIm(rect.Min()));
    ImGui::SetNextWindowSize(ToIm(rect.Size()));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ToIm(Skin().windowColor));
    // The title is the window's identity, so two areas with the same title in one frame share a
    // window. An area without a title does not come to the front when clicked.
    ImGui::Begin(fmt::format("{}##area", title).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse |
                     (title.empty() ? ImGuiWindowFlags_NoBringToFrontOnFocus : 0));
    // Begin has already painted the background, so the colour need not last for the contents.
    ImGui::PopStyleColor();
    const ScopeExit end(&ImGui::End);
    FillWindow([&] {
        if (!title.empty()) Label(title, {}, {.textColor = Skin().accentColor, .padding = 0});
        contents();
    });
}

void Row(const Contents& contents) {
    const Slot slot({});
    RunGroup(true, Cursor() + slot.room, contents);
}

void Column(const Contents& contents, Frame frame, Layout layout) {
    const Slot slot(layout);
    const unsigned id = ImGui::GetID("frame");
    const Vector2 corner = Cursor();
    const float margin = frame == Frame::None ? 0 : Skin().padding;
    if (frame != Frame::None) {
        // The frame must lie beneath contents whose size is not known yet, so it takes the size of
        // the last frame.
        ImGui::GetWindowDrawList()->AddRectFilled(ToIm(corner), ToIm(corner + System().measurements[id].size),
                                                  Dimmed(frame == Frame::Box ? Skin().boxColor : Skin().windowColor),
                                                  Rounding);
    }

    ImGui::BeginGroup();
    const ScopeExit end([&] {
        // The last item is the inner group that RunGroup has just closed. The dummy stretches the
        // outer group over the margins: contents of 100 by 40 with a padding of 5 take 110 by 50,
        // unless the slot sets the size.
        const Vector2 size = slot.SizeOr(LastItem().Size() + 2 * margin);
        System().measurements[id].size = size;
        ImGui::SetCursorScreenPos(ToIm(corner));
        ImGui::Dummy(ToIm(size));
        ImGui::EndGroup();
    });
    ImGui::SetCursorScreenPos(ToIm(corner + margin));
    RunGroup(false, corner + slot.room - margin, contents);
}

void ScrollView(Vector2& position, const Contents& contents, Layout layout, bool alwaysShowsBar) {
    // In a row the slot offers the full height anyway, and expanding would claim width instead.
    layout.expand = layout.expand || (layout.height == 0 && !CurrentGroup().isRow);
    const Slot slot(layout);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ToIm(Skin().boxColor));
    ImGui::BeginChild(
        "view", ToIm(slot.room), true,
        ImGuiWindowFlags_HorizontalScrollbar | (alwaysShowsBar ? ImGuiWindowFlags_AlwaysVerticalScrollbar : 0));
    ImGui::PopStyleColor();
    const ScopeExit end(&ImGui::EndChild);
    // A view that appears starts at the caller's position; afterwards the library scrolls, and its
    // offset is copied back.
    if (ImGui::IsWindowAppearing()) {
        ImGui::SetScrollX(position.x);
        ImGui::SetScrollY(position.y);
    } else {
        position = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    }
    FillWindow(contents);
}

void FlexibleSpace() {
    const Slot slot({.expand = true});
    ImGui::Dummy(ToIm(slot.size));
}

void Label(std::string_view text, Layout layout, const Style& style) {
    const Slot slot(layout);
    const Styled styled(style);
    const Caption caption(text, slot, style, styled.padding);
    ImGui::Dummy(ToIm(caption.boxSize));
    caption.Draw(LastItem().Min() + styled.padding);
}

void LabelAt(const Rect& rect, std::string_view text, const Style& style) {
    const Styled styled(style);
    // No Slot is taken, so neither the flow nor the identities of other controls change.
    const Vector2 corner = FromIm(ImGui::GetWindowPos()) + rect.Min();
    ImGui::GetWindowDrawList()->AddText(ToIm(corner), ImGui::GetColorU32(ImGuiCol_Text), text.data(),
                                        text.data() + text.size());
    NoteControl(text, Rect::FromPositionSize(corner, rect.Size()));
}

void Image(Handle<Texture> texture, Layout layout) {
    const Slot slot(layout);
    ImGui::Image(&*texture, ToIm(slot.SizeOr(slot.room)), {0, 1}, {1, 0});
}

bool Button(std::string_view text, Layout layout, const Style& style) {
    const Slot slot(layout);
    const Styled styled(style);
    const Caption caption(text, slot, style, styled.padding);
    // Every button uses this name; the Slot's place tells them apart. The caption follows as plain
    // drawing, so the button remains the last item.
    const bool isPressed = ImGui::Button("##button", ToIm(caption.boxSize));
    caption.Draw(style.wordWrap ? LastItem().Min() + styled.padding : LastItem().Center() - caption.size / 2.0f);
    return isPressed;
}

bool Toggle(std::string_view text, bool value, const Style& style) {
    const Slot slot({});
    const Styled styled(style);
    ImGui::Checkbox(std::string(text).c_str(), &value);
    NoteControl(text);
    return value;
}

int SelectionGrid(int selected, std::span<const std::string> entries, int columns, Layout layout) {
    int chosen = selected;
    const auto drawRow = [&](int first, float width) {
        for (int index = first; index < std::min<int>(first + columns, entries.size()); ++index) {
            const Style style = index == selected ? Style{.background = Skin().accentColor} : Style();
            if (Button(entries[index], {.width = width}, style)) chosen = index;
        }
    };
    const auto drawRows = [&] {
        const float gap = ImGui::GetStyle().ItemSpacing.x;
        // There is one gap fewer than columns, hence the added one: with 290 pixels, a gap of 10
        // and 3 columns, 300 / 3 - 10 = 90, and 3 * 90 + 2 * 10 = 290.
        const float width = (CurrentGroup().limit.x - Cursor().x + gap) / columns - gap;
        for (int first = 0; first < std::ssize(entries); first += columns) Row([&] { drawRow(first, width); });
    };
    // Without a positive number of columns the row loop would not advance, so nothing is drawn and
    // the selection stays.
    if (columns > 0) Column(drawRows, Frame::None, layout);
    return chosen;
}

std::string TextField(const std::string& text, const TextFieldOptions& options) {
    Layout layout = options.layout;
    // In a column, expanding would claim height, which a field of one line does not use.
    layout.expand = layout.expand && CurrentGroup().isRow;
    const Slot slot(layout);
    const Styled styled(options.style);
    if (!options.name.empty() && System().focusRequest == options.name) {
        System().focusRequest.clear();
        ImGui::SetKeyboardFocusHere();
    }

    GuiSystem::Typing& typing = System().typing;
    const bool isTyping = typing.field == ImGui::GetID("##field");
    // Text equal to what the field returned last time means that the caller accepted the typing.
    // Other text replaces it, unless keepsTyping is set: if "12a" was returned and "12" comes
    // back, the callback puts "12" into the library's copy.
    const bool keeps = isTyping && (options.keepsTyping || text == typing.text);
    const std::string* given = isTyping && !keeps ? &text : nullptr;
    std::string buffer = keeps ? typing.text : text;
    // Typing stops at 1024 bytes, or at the length of a longer given text; the extra byte holds
    // the terminator.
    buffer.resize(std::max(buffer.size(), LongestTyping) + 1);
    ImGui::SetNextItemWidth(slot.SizeOr(slot.room).x);
    ImGui::InputText("##field", buffer.data(), buffer.size(), ImGuiInputTextFlags_CallbackAlways, &ShowGivenText,
                     &given);
    NoteControl(options.name);

    buffer.resize(std::strlen(buffer.c_str()));
    // Only the field that was being typed in may clear the state, since the others are drawn in
    // the same frame and would erase it.
    if (ImGui::IsItemActive()) {
        typing = {ImGui::GetID("##field"), std::string(options.name), buffer};
    } else if (isTyping) {
        typing = {};
    }
    return buffer;
}

bool IsAnyControlFocused() { return ImGui::IsAnyItemActive() || ImGui::IsMouseDown(0); }

// The idle state has an empty name, which would match an empty argument without the test of the
// field.
bool IsFocused(std::string_view name) { return System().typing.field != 0 && System().typing.name == name; }

void FocusControl(std::string_view name) { System().focusRequest = name; }

bool TakeKey(KeyCode key) {
    if (std::erase_if(System().strokes, [key](const KeyStroke& stroke) { return stroke.key == key; }) == 0)
        return false;
    // This drops the characters of all strokes in the frame. It has to happen before the text
    // field is drawn, because that is where they are read.
    ImGui::GetIO().ClearInputCharacters();
    return true;
}

std::vector<Rect> FindControls(std::string_view caption) {
    std::vector<Rect> found;
    // The list is emptied when a frame begins, so a handler finds just the controls drawn before
    // its call.
    for (const GuiSystem::Control& control : System().controls) {
        if (control.caption == caption) found.push_back(control.rect);
    }
    return found;
}

}  // namespace Engine::Gui
