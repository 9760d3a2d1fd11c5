#include "framework/platform/module.hpp"

#include "engine/core/type_registry.hpp"
#include "framework/platform/screenshot_creator.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"
#include "framework/platform/settings/runtime_quality_settings.hpp"

namespace Kavo {

void RegisterPlatform(Engine::Application& application) {
    application.Types()
        .Add<Platform::RuntimePlayerSettings, Platform::RuntimeQualitySettings, General::ScreenshotCreator>();
}

}  // namespace Kavo
