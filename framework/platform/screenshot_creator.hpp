#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/key_code.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::General {

// A developer's tool. Its fields are settings for design tools; the capture itself is PerformScreenshot.
class ScreenshotCreator final : public CachedComponent {
public:
    enum class State { Pressed, Up, Down };

    struct KeyState {
        static void Describe(Engine::Type<KeyState>& type);

        Engine::KeyCode key{};
        State state = State::Pressed;
    };

    static void Describe(Engine::Type<ScreenshotCreator>& type);

    // Writes "<prefix>_001.png", or the next free number, into the user's pictures folder.
    static void PerformScreenshot(bool useProductName = true, std::string_view prefix = "Screenshot",
                                  int superSize = 1);
    // The first of "<name>_001.png" and so on that is not there yet. Makes its folder.
    static std::filesystem::path NextFreePath(std::filesystem::path folder, bool useProductName, std::string_view name);

private:
    int superSize = 1;
    std::string prefix = "Screenshot";
    bool useProductName = true;
    bool useDate = false;
    bool useBundleVersion = false;
    std::vector<KeyState> keyCombination{{Engine::KeyCode::LeftShift}, {Engine::KeyCode::S}};
    int frameRate = 25;
};

}  // namespace Kavo::General
