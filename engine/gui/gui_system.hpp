#pragma once

#include <unordered_map>

#include "engine/gui/gui.hpp"
#include "engine/input/input.hpp"
#include "engine/render/batch.hpp"

struct ImGuiContext;

namespace Engine {

// Runs the immediate-mode interface: hands it the frame's input, asks the handlers, and batches what they drew.
class GuiSystem final : public Tracked, private BatchSource {
public:
    // The one size at which the font is rasterized.
    static constexpr float FontPixels = 32;

    // A group is laid out with the measurements of its last frame.
    struct Measurements {
        Vector2 size;
        // The length of what follows its expanding control.
        float trailing = 0;
    };

    struct Group {
        unsigned id = 0;
        bool isRow = false;
        // The right and bottom edges of the room that it has.
        Vector2 limit;
        int itemCount = 0;
        std::optional<float> endOfExpansion;
    };

    struct Control {
        std::string caption;
        Rect rect;
    };

    // The text field that has the keyboard focus.
    struct Typing {
        unsigned field = 0;
        std::string name;
        std::string text;
    };

    GuiSystem();
    ~GuiSystem() override;

    Multicast<> onDraw;
    Handle<GuiSkin> skin = CreateAsset<GuiSkin>();
    std::vector<Group> groups;
    std::unordered_map<unsigned, Measurements> measurements;
    std::vector<Control> controls;
    std::vector<KeyStroke> strokes;
    Typing typing;
    std::string focusRequest;

private:
    void RunFrame();
    void CreateContext();
    void PassInput();
    void BatchDrawing();
    void SubmitBatches(const Camera* camera, std::vector<BatchGroup>& batchGroups) override;

    ImGuiContext* context = nullptr;
    Handle<Mesh> mesh = Mesh::Create();
    std::vector<Batch> batches;
};

}  // namespace Engine
