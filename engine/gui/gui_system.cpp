/*
 * Runs the debugging interface once a frame, in the layout phase. RunFrame passes the input to
 * Dear ImGui, starts its frame, calls the handlers, and turns the resulting draw lists into
 * batches that SubmitBatches later hands to rendering. That order is fixed: input must arrive
 * before NewFrame, and the draw data exists only after Render. The library's context is created in
 * the first frame that has a handler. The engine counts y upwards and the library downwards, so
 * positions are flipped on the way in and out.
 */
#include "engine/gui/gui_system.hpp"

#include <imgui.h>

#include <limits>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/host/shell.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/rendering.hpp"
#include "engine/ui/batcher.hpp"
#include "engine/ui/text/font_library.hpp"

namespace Engine {
namespace {

// Return and the vertical arrows are left to the handlers, so a text field keeps its focus through them.
constexpr std::pair<ImGuiKey, KeyCode> EditingKeys[] = {
    {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow},
    {ImGuiKey_Home, KeyCode::Home},
    {ImGuiKey_End, KeyCode::End},
    {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace},
    {ImGuiKey_A, KeyCode::A},
    {ImGuiKey_C, KeyCode::C},
    {ImGuiKey_V, KeyCode::V},
    {ImGuiKey_X, KeyCode::X},
};

void LoadFont(ImFontAtlas& atlas) {
    const FontFace& face = Service<FontLibrary>().Face({.family = "DejaVu Sans", .weight = 400}, FontStyle::Normal);
    // Glyphs are drawn into the atlas once at this size; other font sizes scale them.
    atlas.AddFontFromFileTTF(face.File().c_str(), GuiSystem::FontPixels);
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    const Handle<Texture> texture = Texture::Create(width, height, TextureFormat::Alpha8);
    texture->SetPixels(0, 0, width, height, {coverage, static_cast<size_t>(width * height)});
    atlas.SetTexID(texture.Get());
}

void ShareClipboard(ImGuiIO& io) {
    struct Pasted {
        std::string text;
    };
    io.SetClipboardTextFn = [](void*, const char* text) { Service<Shell>().SetClipboardText(text); };
    // The library reads the pointer after this function has returned, so the text is kept in a
    // service rather than in a local variable.
    io.GetClipboardTextFn = [](void*) { return (Service<Pasted>().text = Service<Shell>().ClipboardText()).c_str(); };
}

Vector2 Flipped(float x, float y) { return {x, Screen::Size().y - y}; }

MeshBuilder MeshOf(const ImDrawList& list, const ImDrawCmd& command) {
    MeshBuilder mesh;
    for (const ImDrawIdx index : std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
        // Each index gets a vertex of its own, numbered from 0: a rectangle of 4 vertices and 6
        // indices becomes 6 vertices. VtxOffset must be added, since CreateContext announces
        // support for it.
        const ImDrawVert& vertex = list.VtxBuffer[command.VtxOffset + index];
        mesh.indices.push_back(static_cast<int>(mesh.vertices.size()));
        mesh.vertices.push_back({Vector3(Flipped(vertex.pos.x, vertex.pos.y), 0), std::bit_cast<Color32>(vertex.col),
                                 Vector2(vertex.uv.x, vertex.uv.y)});
    }
    return mesh;
}

}  // namespace

GuiSystem::GuiSystem() {
    Rendering::AddSource(this);
    Application::Current().On(Phase::Layout).Add(this, &GuiSystem::RunFrame);
}

GuiSystem::~GuiSystem() {
    Rendering::RemoveSource(this);
    if (context) ImGui::DestroyContext(context);
}

void GuiSystem::RunFrame() {
    // Cleared before the early return, so that no old drawing or control remains once the last
    // handler is gone.
    batches.clear();
    controls.clear();
    if (!onDraw) return;
    if (!context) CreateContext();

    PassInput();
    const bool wasTyping = ImGui::GetIO().WantTextInput;
    ImGui::NewFrame();
    // NewFrame may change the wish for text input, and only a change is passed on.
    if (ImGui::GetIO().WantTextInput != wasTyping) Input::SetTextInputActive(!wasTyping);
    // This also covers a field that is no longer drawn and so cannot clear the state itself.
    if (!ImGui::IsAnyItemActive()) typing = {};
    for (const auto& handler : onDraw.Snapshot()) Guarded(nullptr, [&] { Gui::WithSkin(skin, handler); });
    ImGui::Render();
    BatchDrawing();
}

void GuiSystem::CreateContext() {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // The library looks its keys up in KeysDown by the engine's codes, so PassInput must fill it
    // by the same numbers.
    for (const auto& [key, code] : EditingKeys) io.KeyMap[key] = static_cast<int>(code);
    ShareClipboard(io);
    LoadFont(*io.Fonts);
}

void GuiSystem::PassInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // The library requires some time to pass between frames, even when the measured time is 0.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), std::numeric_limits<float>::epsilon());

    const bool isTouched = Input::TouchCount() > 0;
    const Vector2 pointer = isTouched ? Input::GetTouch(0).position : Vector2(Input::MousePosition());
    io.MousePos = {pointer.x, Flipped(pointer.x, pointer.y).y};
    // A touch takes precedence over the mouse. A lifted one still gives its position with the
    // button up, so a press ends under the finger.
    io.MouseDown[0] = isTouched ? !Input::GetTouch(0).IsLifted() : Input::GetMouseButton(0);
    io.MouseWheel = Input::MouseScrollDelta().y;

    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    for (const auto& [key, code] : EditingKeys) io.KeysDown[static_cast<int>(code)] = Input::GetKey(code);
    strokes = Input::KeyStrokes();
    for (const KeyStroke& stroke : strokes) io.AddInputCharactersUTF8(stroke.text.c_str());
}

void GuiSystem::BatchDrawing() {
    const ImDrawData& drawing = *ImGui::GetDrawData();
    Batcher batcher;
    for (const ImDrawList* list : std::span(drawing.CmdLists, drawing.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            // Flipping swaps top and bottom, so the minimum comes from the library's lower edge:
            // on a screen 600 high, a clip from 100 to 200 becomes 400 to 500.
            const ImVec4& clip = command.ClipRect;
            batcher.Add(MeshOf(*list, command),
                        {.clip = Rect::FromMinMax(Flipped(clip.x, clip.w), Flipped(clip.z, clip.y))},
                        {.texture = static_cast<Texture*>(command.TextureId)});
        }
    }
    batches = std::move(batcher).WriteTo(*mesh);
}

// Answers only the call without a camera, so the interface is not added to any camera's own
// batches.
void GuiSystem::SubmitBatches(const Camera* camera, std::vector<BatchGroup>& batchGroups) {
    // A layer that the settings do not list comes after all that they do.
    if (!camera) batchGroups.push_back({.mesh = mesh, .batches = batches, .sortingLayer = "Debug"});
}

}  // namespace Engine
