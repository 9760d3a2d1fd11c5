/*
 * Feeds device figures and screen sizes to the quality estimate and then lets the runtime settings
 * choose a level from it. The chosen level selects an entry of customQualitySettings, whose values
 * become the shader limit and the custom data. Without that resource a level is still set, but
 * nobody is told.
 */
#include "engine/input/screen.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/shader.hpp"
#include "framework/platform/module.hpp"
#include "framework/platform/settings/quality_estimate.hpp"
#include "framework/platform/settings/runtime_quality_settings.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Platform {
namespace {

TEST(QualityEstimate, WeighsTheDeviceAgainstTheScreen) {
    Testing::TestApplication app;
    const struct {
        DeviceFigures device;
        int width, height, fillRate, level;
    } cases[] = {
        {{30, 1024, 4}, 1280, 720, 12000, 5}, {{35, 2048, 8}, 1920, 1080, 18000, 4}, {{9, 256, 2}, 800, 480, 1000, 1},
        {{20, 128, 2}, 1920, 1080, 1000, 0},  {{10, 129, 3}, 1280, 720, 2600, 2},    {{19, 512, 6}, 1280, 720, 7800, 4},
        {{35, 0, 8}, 1280, 720, 4500, 3},
    };
    // The screen must be set first, because the same fill rate means different levels: 1000 gives
    // level 1 at 800x480 but 0 at 1920x1080.
    for (const auto& [device, width, height, fillRate, level] : cases) {
        Engine::Screen::SetSize(width, height);
        EXPECT_EQ(EstimateFillRate(device), fillRate);
        EXPECT_EQ(QualityLevelFor(fillRate), level) << fillRate;
    }
    // Only the last row has a fill rate of 4500, so this line is logged for level 3.
    EXPECT_TRUE(app.Logged(Engine::LogLevel::Info, "1280x720 need 31.248 has 4500 = High level"));
}

TEST(RuntimeQuality, ReadsEachLevelsValuesAndAnnouncesAChoiceOnlyWithItsResource) {
    Testing::TestApplication app({RegisterPlatform});
    int announcements = 0;
    RuntimeQualitySettings::OnQualityChanged().Add(&app, [&] { ++announcements; });
    Engine::Screen::SetSize(8000, 8000);
    RuntimeQualitySettings::AutoChooseQualityLevel();
    EXPECT_EQ(Engine::QualitySettings::Level(), 0);
    EXPECT_EQ(RuntimeQualitySettings::GetCustomData("shaderLOD", 7), 7);
    EXPECT_EQ(announcements, 0);

    app.AddFile("resources/RuntimeQualitySettings.yaml", R"(
        type: RuntimeQualitySettings
        customQualitySettings:
          - data: [[shaderLOD, 200], [shaderLOD, 100], [blank, ""]]
          - data: [[fancy, true]])");
    // The level stays 0, so the first entry is read, and the announcement does not depend on a
    // changed level. Of the two shaderLOD values the earlier one, 200, wins.
    RuntimeQualitySettings::AutoChooseQualityLevel();
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(Engine::Shader::GlobalMaximumLod(), 200);
    // An empty value counts as absent and yields the caller's default.
    EXPECT_EQ(RuntimeQualitySettings::GetCustomData("blank", 7), 7);
    EXPECT_FALSE(RuntimeQualitySettings::GetCustomData("fancy", false));
    // Index 5 lies past the two entries and reads the last one.
    EXPECT_TRUE(RuntimeQualitySettings::GetCustomData("fancy", false, 5));
}

}  // namespace
}  // namespace Kavo::Platform
