/*
 * Saves numbered screenshots and describes the component's settings. PerformScreenshot is static
 * and works from its arguments alone, so the component's fields don't affect it unless a caller
 * passes them in.
 */
#include "framework/platform/screenshot_creator.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type.hpp"
#include "engine/host/device.hpp"
#include "engine/render/rendering.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"

namespace Kavo::General {

// The pair needs a description of its own because `keyCombination` is a list of them.
void ScreenshotCreator::KeyState::Describe(Engine::Type<KeyState>& type) {
    type.Field("key", &KeyState::key).Field("state", &KeyState::state);
}

void ScreenshotCreator::Describe(Engine::Type<ScreenshotCreator>& type) {
    type.Base<CachedComponent>()
        .Field("superSize", &ScreenshotCreator::superSize)
        .Field("prefix", &ScreenshotCreator::prefix)
        .Field("useProductName", &ScreenshotCreator::useProductName)
        .Field("useDate", &ScreenshotCreator::useDate)
        .Field("useBundleVersion", &ScreenshotCreator::useBundleVersion)
        .Field("keyCombination", &ScreenshotCreator::keyCombination)
        .Field("frameRate", &ScreenshotCreator::frameRate);
}

void ScreenshotCreator::PerformScreenshot(bool useProductName, std::string_view prefix, int superSize) {
    using namespace Engine::Device;
    const std::filesystem::path path = NextFreePath(Folder(SpecialFolder::Pictures), useProductName, prefix);
    Engine::Log::Info("Created screenshot at: " + path.string());
    Engine::Rendering::SaveScreenshot(path, superSize);
}

std::filesystem::path ScreenshotCreator::NextFreePath(std::filesystem::path folder, bool useProductName,
                                                      std::string_view name) {
    if (useProductName) folder /= Platform::RuntimePlayerSettings::ProductName();
    // Makes missing parents too and accepts a folder that exists, so the returned path can be
    // written to directly.
    std::filesystem::create_directories(folder);

    // Pads to three digits but doesn't cut: 7 gives "_007" and 1000 gives "_1000".
    const auto numbered = [&](int number) { return folder / fmt::format("{}_{:03}.png", name, number); };
    // The search starts at 1 each time and so fills gaps: with 001 and 003 present it returns 002.
    // Nothing is reserved; the number stays free until a file is written.
    int number = 1;
    while (std::filesystem::exists(numbered(number))) ++number;
    return numbered(number);
}

}  // namespace Kavo::General
