#pragma once

#include "engine/text/utf8.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/test_application.hpp"

namespace Testing {

// An application with pointer input, for tests of what lies on a canvas.
class TestCanvas : public TestApplication {
public:
    using TestApplication::TestApplication;

    // Makes a canvas over the screen, one unit to a pixel, with the objects of a YAML list, and runs a frame.
    void Show(const std::string& children) {
        if (!pointerInput) pointerInput = Spawn("{name: Pointers, PointerEventSystem: {}, InputModule: {}}");
        root = Spawn("name: Canvas\nCanvas: {}\nchildren:\n  " + Engine::Utf8::Replace(children, "\n", "\n  "));
        RunFrames();
    }

    // By its path below the canvas.
    Engine::SceneObject& At(std::string_view path) const { return *root->FindChild(path); }

    template <class T = Engine::RectTransform>
    T& Get(std::string_view path) const {
        return *At(path).GetComponent<T>();
    }

    // Rounded to whole pixels: x, y, width and height.
    std::array<int, 4> ScreenRect(std::string_view path) const {
        const auto corners = Get(path).WorldCorners();
        const glm::ivec2 min = glm::round(corners[0]);
        const glm::ivec2 max = glm::round(corners[2]);
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Engine::Handle<Engine::SceneObject> root;

private:
    Engine::Handle<Engine::SceneObject> pointerInput;
};

}  // namespace Testing
