/*
 * Drives the small overlays through a running game: the message box with a free list of buttons,
 * the yes-no box, the shutter and the progress dialog. The tests hand in callbacks that append to
 * a local string or list, or count, then tap or press back and compare what was recorded. Waiting
 * until a dialog is gone comes before most of these comparisons, so that late or repeated calls
 * are caught too.
 */
#include "game/screens/dialogs/message_boxes.hpp"

#include "engine/host/shell.hpp"
#include "engine/ui/image.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "tests/game/screens/dialogs/dialog_game.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

using Testing::DialogGame;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> ButtonLabels() {
    std::vector<std::string> labels;
    for (auto* button : Testing::Thing("MessageBox/Buttons").Find()->Children()) {
        labels.push_back(DialogGame::TextOf(*button));
    }
    return labels;
}

TEST(MessageBox, ListsItsButtonsAndRunsOnlyTheOneThatWasTapped) {
    DialogGame game;
    const auto box = UIMessageBoxDialog::Instance();
    LocalPlayer::ReviewRequest();
    game.WaitFor("MessageBox/Close");
    EXPECT_THAT(ButtonLabels(), ElementsAre("No", "Later", "Yes"));
    // Leaving by the back key must not act like a button that opens a page.
    game.PressBackKey();
    game.WaitUntilGone("MessageBox");
    EXPECT_THAT(Engine::Service<Engine::Shell>().OpenedUrls(), IsEmpty());

    // The buttons now come from the pool.
    std::vector<std::string> calls;
    // Records whether the box is already on its way out when the callback runs. The expected "yes,
    // hiding" pins that order: hide first, then call.
    const auto yes = [&] { calls.push_back(box->IsHiding() ? "yes, hiding" : "yes"); };
    box->Show("Menu.Day", "Menu.Play", {{"MessageBox.Yes", yes}, {"MessageBox.No", [&] { calls.push_back("no"); }}});
    game.WaitFor("MessageBox/Close");
    EXPECT_THAT(ButtonLabels(), ElementsAre("Yes", "No"));
    game.Tap("MessageBoxButton");
    game.WaitUntilGone("MessageBox");
    EXPECT_THAT(calls, ElementsAre("yes, hiding"));
}

TEST(YesNoBox, AnswersNoByDefaultUnlessThereIsOnlyYes) {
    using enum MessageBoxButtons;
    struct Case {
        MessageBoxButtons buttons;
        const char* tapped;
        const char* answer;
    };
    DialogGame game;
    // Close stands for No where there is a No, for Yes where that is the only button, and for
    // nothing where there are no buttons.
    for (const auto& [buttons, tapped, expected] : {Case{Yes | No, "Accept", "yes"},
                                                    {Yes | No, "Decline", "no"},
                                                    {Yes | No, "Close", "no"},
                                                    {Yes, "Close", "yes"},
                                                    {{}, "Close", ""}}) {
        // The callbacks append, so an answer given twice would read "yesyes" and fail.
        std::string answer;
        UIMessageBoxYesNoDialog::Instance()->Show(
            "", "Menu.Play", buttons, [&] { answer += "yes"; }, [&] { answer += "no"; });
        game.WaitFor("YesNoBox/Close");
        EXPECT_EQ(game.Shows("YesNoBox/Accept"), Engine::HasAny(buttons, Yes));
        EXPECT_EQ(game.Shows("YesNoBox/Decline"), Engine::HasAny(buttons, No));
        game.Tap(fmt::format("YesNoBox/{}", tapped));
        game.WaitUntilGone("YesNoBox");
        EXPECT_EQ(answer, expected) << tapped;
    }
}

TEST(Shutter, KeepsTapsOutAndCompletesASecondShowAtOnce) {
    DialogGame game;
    const auto shutter = UIShutterMask::Instance();
    std::vector<std::string> calls;
    // The returned callback outlives this call, so it copies the pointer `what` and refers only to
    // the list outside.
    const auto note = [&](const char* what) { return [&calls, what] { calls.push_back(what); }; };
    shutter->Show(note("first hidden"), note("first shown"));
    // Comes while the first show is still under way. Its shown callback runs at once, ahead of the
    // first one's, and its hidden callback is never called.
    shutter->Show(note("second hidden"), note("second shown"));
    game.RunSeconds(1);
    game.PressBackKey();
    game.TapOutside();
    EXPECT_FALSE(shutter->IsHiding());

    shutter->Hide();
    game.WaitUntilGone("Shutter");
    EXPECT_THAT(calls, ElementsAre("second shown", "first shown", "first hidden"));
    EXPECT_TRUE(game.player.IsInitialized());
}

TEST(ProgressDialog, FollowsItsGetterAndLeavesClosingToItsCaller) {
    DialogGame game;
    const auto dialog = UIProgressDialog::Instance();
    float progress = 0.25f;
    int backs = 0;
    const auto getter = [&] { return progress; };

    dialog->Show({}, getter, /*hideMenu=*/false, /*showBackButton=*/false);
    game.WaitUntil("it is in", [&] { return !dialog->IsPending(); });
    EXPECT_FALSE(game.Shows("Dialogs/Progress/Back"));
    EXPECT_FALSE(game.Shows("Dialogs/Progress/Image"));
    EXPECT_TRUE(game.CanReach("HUD/NextDay"));
    const Engine::Image& bar = game.The<Engine::Image>("Dialogs/Progress/Fill");
    progress = 0.5f;
    game.RunFrames();
    dialog->Hide();
    // Set after Hide on purpose: the bar must stay at 0.5, as a dialog that is leaving no longer
    // follows its getter.
    progress = 1;
    game.WaitUntilGone("Dialogs/Progress");
    EXPECT_EQ(bar.FillAmount(), 0.5f);

    dialog->Show(game.Asset<Engine::Sprite>("pictures/icons/heart.png"), getter, true, true, [&] { ++backs; });
    game.WaitUntilGone("HUD");
    game.Tap("Dialogs/Progress/Back");
    // The button and the back key each report to the callback without closing the dialog, so Hide
    // below still finds it open and returns true.
    game.PressBackKey();
    EXPECT_EQ(backs, 2);
    EXPECT_TRUE(dialog->Hide());
    game.WaitForMenu("HUD");
}

}  // namespace
}  // namespace Nestwell::UI::Dialogs
