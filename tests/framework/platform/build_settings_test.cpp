/*
 * Checks how player settings are resolved with and without a settings asset, and how screenshots
 * pick their folder, number and size. Values are looked up again after the asset is added, so an
 * earlier miss must not stick. The screenshot test needs the same asset, whose product name
 * becomes the folder name.
 */
#include <cstdlib>
#include <fstream>

#include "engine/input/screen.hpp"
#include "engine/render/picture.hpp"
#include "framework/platform/module.hpp"
#include "framework/platform/screenshot_creator.hpp"
#include "framework/platform/settings/build_revision.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Platform {
namespace {

using Settings = RuntimePlayerSettings;

// productName occurs twice, and the first pair has to win.
constexpr const char* Asset = R"(
    type: RuntimePlayerSettings
    bundleVersion: "1.2"
    data: [[productName, Pets], [productName, Later], [blank, ""], [lives, 12]])";

TEST(BuildSettings, FieldsFallBackOnPairsAndPairsOnTheBuildOrDefaults) {
    Testing::TestApplication app({RegisterPlatform});
    EXPECT_EQ(Settings::ProductName(), "");
    EXPECT_EQ(Settings::BundleVersion(), BuildRevision::Version());
    EXPECT_EQ(Settings::Get("gitShortCommit", "none"), BuildRevision::Commit());
    app.AddFile("resources/RuntimePlayerSettings.yaml", Asset);
    EXPECT_EQ(Settings::BundleVersion(), "1.2");
    EXPECT_EQ(Settings::ProductName(), "Pets");
    EXPECT_TRUE(Settings::HasKey("blank"));
    // An empty value counts as unset and yields the fallback 7, whereas text that is no number,
    // such as Pets, yields 0.
    EXPECT_EQ(Settings::GetInt("blank", 7), 7);
    EXPECT_EQ(Settings::GetInt("lives", 7), 12);
    EXPECT_EQ(Settings::GetInt("productName", 7), 0);
}

TEST(Screenshots, TakeTheNextFreeNumberAtTheAskedSize) {
    Testing::TestApplication app({RegisterPlatform});
    const Testing::Offscreen screen(32, 16);
    app.AddFile("resources/RuntimePlayerSettings.yaml", Asset);
    const Testing::TemporaryFolder pictures;
    // Has to precede the first shot, so that both land in the temporary folder.
    setenv("XDG_PICTURES_DIR", pictures.Path().c_str(), true);

    General::ScreenshotCreator::PerformScreenshot();
    General::ScreenshotCreator::PerformScreenshot(true, "Screenshot", 2);
    std::ifstream file(pictures.Path() / "Pets/Screenshot_002.png", std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    // Factor 2 doubles the 32-pixel width to 64, and the screen itself is back at 32 afterwards.
    EXPECT_EQ(Engine::Picture::Decode(bytes).value().Width(), 64);
    EXPECT_EQ(Engine::Screen::Width(), 32);
}

}  // namespace
}  // namespace Kavo::Platform
