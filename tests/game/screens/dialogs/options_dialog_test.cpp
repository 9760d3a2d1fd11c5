#include "game/screens/dialogs/options_dialog.hpp"

#include "engine/host/shell.hpp"
#include "engine/ui/controls/slider.hpp"
#include "tests/game/screens/dialogs/dialog_game.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

using Kavo::Audio::AudioManager;
using testing::HasSubstr;

TEST(OptionsDialog, SetsEachVolumeAndOpensTheNoticeInThePlayersLanguage) {
    Testing::Driver game;
    AudioManager::SetVolume(AudioManager::musicCategoryId, 0.8f);
    AudioManager::SetVolume(AudioManager::sfxCategoryId, 0.3f);
    game.Tap("MainMenu/Options");
    const Engine::Vector2 knob = game.WaitFor("Music/Knob");
    EXPECT_EQ(Testing::DialogGame::The<Engine::Slider>("Sounds/Slider").Value(), 0.3f);
    EXPECT_EQ(AudioManager::GetVolume(AudioManager::musicCategoryId), 0.8f);

    Testing::Drag(knob, knob - Engine::Vector2(400, 0));
    EXPECT_EQ(AudioManager::GetVolume(AudioManager::musicCategoryId), 0);
    EXPECT_EQ(AudioManager::GetVolume(AudioManager::sfxCategoryId), 0.3f);
    game.Tap("Sounds/Slider");
    EXPECT_NEAR(AudioManager::GetVolume(AudioManager::sfxCategoryId), 0.5f, 0.01f);

    game.Tap("Legal");
    Kavo::Localization::Localizer::SetCurrentLanguage("German");
    game.Tap("Legal");
    EXPECT_THAT(Engine::Service<Engine::Shell>().OpenedUrls(),
                testing::ElementsAre(HasSubstr("/en/"), HasSubstr("/de/")));
    game.PressBackKey();
    game.WaitUntilGone("Dialogs/Options");
}

}  // namespace
}  // namespace Nestwell::UI::Dialogs
