/*
 * Opens the options from the main menu and checks the volume sliders, the version line and the
 * link to the legal notice. The link is followed through the shell service, which records the
 * opened addresses or, in the last test, is replaced by one that refuses. Where a link must be
 * rejected, the game starts with a changed copy of the dialog's content, and the message box and
 * the log are checked.
 */
#include "game/screens/dialogs/options_dialog.hpp"

#include <regex>

#include "engine/host/shell.hpp"
#include "engine/storage/files.hpp"
#include "engine/ui/controls/slider.hpp"
#include "tests/game/screens/dialogs/dialog_game.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

using Kavo::Audio::AudioManager;
using testing::HasSubstr;

// Returns the shipped dialog with both languages' links replaced; the file itself stays as it is.
// `$1` puts the matched language back in front, so a link that contains a `$` would be misread as
// part of the replacement pattern.
std::string OptionsLinkingTo(const std::string& link) {
    const auto shipped = Engine::Files::Read(NESTWELL_SOURCE_DIR "/content/interface/dialogs/options.yaml");
    return std::regex_replace(shipped.value(), std::regex(R"((english|german)LegalLink: \S+)"), "$1LegalLink: " + link);
}

TEST(OptionsDialog, SetsEachVolumeAndOpensTheNoticeInThePlayersLanguage) {
    Testing::Driver game;
    AudioManager::SetVolume(AudioManager::musicCategoryId, 0.8f);
    AudioManager::SetVolume(AudioManager::sfxCategoryId, 0.3f);
    game.Tap("MainMenu/Options");
    const Engine::Vector2 knob = game.WaitFor("Music/Knob");
    EXPECT_EQ(Testing::DialogGame::The<Engine::Slider>("Sounds/Slider").Value(), 0.3f);
    EXPECT_EQ(AudioManager::GetVolume(AudioManager::musicCategoryId), 0.8f);

    // The drag goes beyond the slider's left end, so the volume must stop at exactly 0, and the
    // other category must not move with it.
    Testing::Drag(knob, knob - Engine::Vector2(400, 0));
    EXPECT_EQ(AudioManager::GetVolume(AudioManager::musicCategoryId), 0);
    EXPECT_EQ(AudioManager::GetVolume(AudioManager::sfxCategoryId), 0.3f);
    game.Tap("Sounds/Slider");
    EXPECT_NEAR(AudioManager::GetVolume(AudioManager::sfxCategoryId), 0.5f, 0.01f);

    game.Tap("Legal");
    // Switched while the dialog is open: the link has to be picked at the tap, not when the dialog
    // was shown.
    Kavo::Localization::Localizer::SetCurrentLanguage("German");
    game.Tap("Legal");
    const auto& urls = Engine::Service<Engine::Shell>().OpenedUrls();
    ASSERT_THAT(urls, testing::ElementsAre(HasSubstr("/en/"), HasSubstr("/de/")));
    for (const std::string& url : urls) {
        const std::string prefix = "file://" NESTWELL_SOURCE_DIR "/content/legal/";
        // An ASSERT, because the next line cuts off the first seven characters and takes the rest
        // as a path.
        ASSERT_THAT(url, testing::StartsWith(prefix));
        EXPECT_TRUE(Engine::Files::Exists(url.substr(std::string_view("file://").size()))) << url;
    }
    EXPECT_THAT(Testing::DialogGame::TextOf("Dialogs/Options/Version"),
                testing::MatchesRegex(R"(Version [0-9]+\.[0-9]+\.[0-9]+ \([0-9a-f]+(-dirty)?\))"));
    game.PressBackKey();
    game.WaitUntilGone("Dialogs/Options");
}

TEST(OptionsDialog, OpensOnlyWebPagesAndPagesOfTheContent) {
    struct Case {
        std::string link;
        bool opens;
    };
    // Refused are a path that climbs out of the content, a file address and another scheme. The
    // last case shows that the scheme's case does not matter and that the link is passed on
    // unchanged.
    const Case cases[] = {{"../CMakeLists.txt", false},
                          {"file:///etc/passwd", false},
                          {"ftp://nestwell.example/privacy", false},
                          {"HTTPS://nestwell.example/privacy", true}};
    for (const auto& [link, opens] : cases) {
        SCOPED_TRACE(link);
        Testing::Driver game({}, 1280, 720, {{"interface/dialogs/options.yaml", OptionsLinkingTo(link)}});
        game.Tap("MainMenu/Options");
        game.Tap("Legal");
        if (opens) {
            EXPECT_THAT(Engine::Service<Engine::Shell>().OpenedUrls(), testing::ElementsAre(link));
            continue;
        }
        EXPECT_THAT(Engine::Service<Engine::Shell>().OpenedUrls(), testing::IsEmpty());
        EXPECT_TRUE(game.LoggedError("a link opens a web page"));
        game.WaitFor("MessageBox/Close");
        EXPECT_THAT(Testing::DialogGame::TextOf("MessageBox/Message"), HasSubstr("leads neither to a web page"));
        game.Tap("MessageBox/Close");
        // The second round checks that the refusal is also worded in the language now set.
        Kavo::Localization::Localizer::SetCurrentLanguage("German");
        game.Tap("Legal");
        game.WaitFor("MessageBox/Close");
        EXPECT_THAT(Testing::DialogGame::TextOf("MessageBox/Message"), HasSubstr("weder zu einer Webseite"));
        EXPECT_TRUE(game.LoggedError("a link opens a web page"));
    }
}

TEST(OptionsDialog, SaysSoWhenNoProgramCanOpenTheNotice) {
    // Stands for a system where no program takes the address. The dialog must then react to the
    // false result with a message that points to the game's files.
    struct ClosedShell final : Engine::Shell {
        bool OpenUrl(const std::string&) override { return false; }
    };
    Testing::Driver game;
    Engine::Application::Current().Provide<Engine::Shell>(std::make_unique<ClosedShell>());
    game.Tap("MainMenu/Options");
    game.Tap("Legal");
    game.WaitFor("MessageBox/Close");
    EXPECT_THAT(Testing::DialogGame::TextOf("MessageBox/Message"), HasSubstr("among the game's files"));
}

}  // namespace
}  // namespace Nestwell::UI::Dialogs
