/*
 * Tells the game notices and checks that the board shows them one at a time, in the current
 * language and without getting in the way of play. Each notice carries an English and a German
 * text and is also logged as a warning, which the tests collect with TakeWarnings. Shown is the
 * common probe: it reads the card's text, and the waits poll it until the expected words appear.
 */
#include "engine/core/notices.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"
#include "tests/game/screens/dialogs/dialog_game.hpp"
#include "tests/support/legible_words.hpp"

namespace Nestwell::UI {
namespace {

using Kavo::Localization::Localizer;
using Testing::DialogGame;
using Testing::Driver;

constexpr char Card[] = "Notices/Card";

// Gives an empty text while no card shows, so it can be polled before the first notice and after
// the last.
std::string Shown() { return Driver::Shows(Card) ? DialogGame::TextOf(Card) : ""; }

void Tell(std::string english, std::string german) {
    Engine::Notices::Tell(Engine::LogLevel::Warning, {std::move(english), std::move(german)});
}

TEST(NoticeBoard, ShowsEachNoticeOnceInTurnAndLongEnoughToReadWhilePlayGoesOn) {
    Testing::Driver game;
    Tell("The first notice.", "Die erste Nachricht.");
    Tell("The second notice.", "Die zweite Nachricht.");
    EXPECT_EQ(game.TakeWarnings().size(), 2);
    game.WaitUntil("the first notice shows", [] { return Shown() == "The first notice."; });

    // A dialog is opened and closed under the notice, which must neither block these taps nor
    // vanish because of them.
    game.Tap("MainMenu/Options");
    game.Tap("Dialogs/Options/Close");
    // The notice on screen changes its language too, within one frame.
    Localizer::SetCurrentLanguage("German");
    game.RunFrames();
    EXPECT_EQ(Shown(), "Die erste Nachricht.");
    game.RunSeconds(3.5f);
    EXPECT_EQ(Shown(), "Die erste Nachricht.");

    game.WaitUntil("the second notice follows", [] { return Shown() == "Die zweite Nachricht."; });
    game.WaitUntilGone(Card);
    // A long quiet stretch after the last card shows that neither notice comes round again.
    game.RunSeconds(Driver::Patience);
    EXPECT_EQ(Shown(), "");
}

TEST(NoticeBoard, ShowsWhatWasToldBeforeItCouldShowAnything) {
    Testing::Driver game;
    const Engine::Handle<Engine::SceneObject> board = Testing::Thing("Notices").Find();
    // With the board inactive, the notice is told and a second passes. It must wait and still
    // appear once the board is active.
    board->SetActive(false);
    Tell("Told early.", "Früh gesagt.");
    game.TakeWarnings();
    game.RunSeconds(1);
    board->SetActive(true);
    game.WaitUntil("the early notice shows", [] { return Shown() == "Told early."; });
}

// A notice that the game tells as it loads, over the first lesson, where the player looks on every shape, and clear of
// the lesson's button.
TEST(NoticeBoard, ShowsAGameThatCannotBeReadInThePlayersLanguageOnEveryShape) {
    struct Case {
        int width;
        int height;
        std::string language;
        // A part of the notice that must be found in the card, not always the whole text.
        std::string words;
    };
    const Case cases[] = {{1024, 768, "English", "The saved game cannot be read, so a new game starts."},
                          {720, 1280, "English", "The saved game cannot be read, so a new game starts."},
                          {1024, 768, "German", "darum beginnt ein neues Spiel"},
                          {720, 1280, "German", "darum beginnt ein neues Spiel"},
                          {1920, 1080, "English", "a new game starts"},
                          {1280, 720, "German", "beginnt ein neues Spiel"},
                          {1366, 768, "English", "a new game starts"},
                          {768, 1024, "German", "beginnt ein neues Spiel"}};
    for (const Case& shape : cases) {
        const std::string name = fmt::format("notice-{}x{}-{}", shape.width, shape.height, shape.language);
        SCOPED_TRACE(name);
        // A new game for each shape, since the notice is told while a game loads.
        Testing::Driver game({}, shape.width, shape.height);
        Localizer::SetCurrentLanguage(shape.language);
        // A bare number cannot be read as a player record. It must be stored before the tap on
        // Play, which loads the record.
        Kavo::Platform::PreferenceStoreManager::SetValue("PlayerRecord", 42);
        game.Tap("MainMenu/Play");
        game.WaitUntil("the notice shows", [&] { return Shown().find(shape.words) != std::string::npos; });
        EXPECT_TRUE(game.Logged(Engine::LogLevel::Warning, "PlayerRecord.Unreadable"));
        game.TakeWarnings();
        game.RunSeconds(1);
        EXPECT_THAT(Testing::IllegibleWords(*Testing::Thing("Notices").Find()), testing::IsEmpty());
        game.Photograph(name);

        // The card and the lesson's button must not overlap in any of the shapes.
        EXPECT_FALSE(DialogGame::ScreenRect(Card).Overlaps(DialogGame::ScreenRect("TutorialDialog/Ok")));
        // Nor does its card take a tap from the lesson.
        const std::string lesson = Driver::TutorialState();
        // The lesson's state is noted before the tap, so a change proves that the tap reached the
        // button. The card must still be up afterwards.
        game.Tap("TutorialDialog/Ok");
        game.WaitUntil("the lesson goes on", [&] { return Driver::TutorialState() != lesson; });
        EXPECT_TRUE(Driver::Shows(Card));
    }
}

}  // namespace
}  // namespace Nestwell::UI
