#include "framework/platform/screenshot_creator.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type.hpp"
#include "engine/host/device.hpp"
#include "engine/render/rendering.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"

namespace Kavo::General {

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
    std::filesystem::path folder = Engine::Device::PicturesFolder();
    if (useProductName) folder /= Platform::RuntimePlayerSettings::ProductName();
    std::filesystem::create_directories(folder);

    const auto numbered = [&](int number) { return folder / fmt::format("{}_{:03}.png", prefix, number); };
    int number = 1;
    while (std::filesystem::exists(numbered(number))) ++number;
    Engine::Log::Info("Created screenshot at: " + numbered(number).string());
    Engine::Rendering::SaveScreenshot(numbered(number), superSize);
}

}  // namespace Kavo::General
