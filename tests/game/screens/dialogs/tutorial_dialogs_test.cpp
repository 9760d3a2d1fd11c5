/*
 * Drives the tutorial's dialog, its pointing finger and its message bubble in a running game and
 * checks what a player would see and reach. Each test builds its DialogGame first, because the
 * windows are taken from that game through Instance(). It then shows a window, lets the game run
 * for some seconds, and reads positions, texts or what the callbacks recorded. The helpers turn
 * the finger's moving tip into yes-or-no answers and counts, and the TutorialMessage fixture does
 * the same for the texts in the bubble.
 */
#include "game/screens/dialogs/tutorial_dialogs.hpp"

#include "engine/input/screen.hpp"
#include "tests/game/screens/dialogs/dialog_game.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

using Testing::DialogGame;
using testing::ElementsAre;
using Testing::Thing;

// Close to the target's own position, by less than 0.3 world units. This is stricter than
// FingerIsOver and suits a swipe, whose tip passes other places on its way.
bool FingerIsOn(const Thing& thing) {
    const Engine::Vector3 tip = Thing("TutorialFinger/Finger").Find()->GetTransform().Position();
    return glm::distance(tip, thing.Find()->GetTransform().Position()) < 0.3f;
}

// A tap lands within the button, out on its rim.
bool FingerIsOver(const Thing& thing) {
    const Engine::Vector3 tip = Thing("TutorialFinger/Finger").Find()->GetTransform().Position();
    const auto corners = Engine::RectTransform::Of(&*thing.Find())->WorldCorners();
    // Corners 0 and 2 lie across from each other. Taking the smaller and the larger of each
    // coordinate gives the box whichever of the two comes first.
    const Engine::Vector3 low = glm::min(corners[0], corners[2]);
    const Engine::Vector3 high = glm::max(corners[0], corners[2]);
    return tip.x >= low.x && tip.x <= high.x && tip.y >= low.y && tip.y <= high.y;
}

// How often the finger comes to the thing within that time.
int CountArrivals(DialogGame& game, const Thing& thing, float seconds) {
    // Samples ten times a second. A finger that is already on the thing at the first sample counts
    // as an arrival, since wasOn starts out false.
    int arrivals = 0;
    bool wasOn = false;
    for (float time = 0; time < seconds; time += 0.1f) {
        game.RunSeconds(0.1f);
        // The exchange stores the new answer and returns the old one, so the condition holds only
        // on a change from off to on. The samples off, on, on, off, on give 2.
        if (!std::exchange(wasOn, FingerIsOn(thing)) && wasOn) ++arrivals;
    }
    return arrivals;
}

TEST(TutorialDialog, ClosesByItsButtonOrTheBackKeyAndNeedsNoPicture) {
    DialogGame game;
    UITutorialDialog::Instance()->Show(game.Asset<Engine::Sprite>("pictures/icons/food.png"), "Care.Food");
    game.WaitFor("TutorialDialog/Ok");
    EXPECT_TRUE(game.Shows("Lesson/Image"));
    // A tap beside the dialog must leave it open, as its button is tapped next.
    game.TapOutside();
    game.Tap("TutorialDialog/Ok");
    game.WaitUntilGone("TutorialDialog");

    // Without a picture the image is hidden, while the text still comes from its key.
    UITutorialDialog::Instance()->Show({}, "Care.Water");
    game.WaitFor("TutorialDialog/Ok");
    EXPECT_FALSE(game.Shows("Lesson/Image"));
    EXPECT_EQ(game.TextOf("Lesson/Message"), "Water");
    game.PressBackKey();
    game.WaitUntilGone("TutorialDialog");
}

TEST(TutorialFinger, PointsWithoutCatchingTapsUntilItsTimeOrItsTargetEnds) {
    DialogGame game;
    const auto finger = UITutorialFinger::Instance();
    finger->Show(Thing("HUD/NextDay").Find(), 0, 3);
    // Checked at 2.8 and again at 3.4 seconds, on either side of the 3 seconds asked for.
    game.RunSeconds(2.8f);
    EXPECT_TRUE(FingerIsOver("HUD/NextDay"));
    // The finger lies over the button here, yet a tap must still get through to it.
    EXPECT_TRUE(game.CanReach("HUD/NextDay"));
    game.RunSeconds(0.6f);
    EXPECT_FALSE(finger->IsActive());

    const auto target = game.Spawn("name: Target");
    // A duration of 0 sets no end: the finger is still up after 5 seconds and goes when its target
    // is destroyed.
    finger->Show(target, 0, 0);
    game.RunSeconds(5);
    EXPECT_FALSE(finger->IsHiding());
    Engine::Destroy(target);
    game.WaitUntilGone("TutorialFinger");
}

TEST(TutorialFinger, StaysOverItsTargetInTheFrameTheScreenTurns) {
    DialogGame game;
    UITutorialFinger::Instance()->Show(Thing("HUD/NextDay").Find(), 0, 0);
    game.RunSeconds(1);
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        Engine::Screen::SetSize(width, height);
        // A single frame is all the finger gets to follow the button to its new place, so a
        // position left from the frame before would fail.
        game.RunFrames(1);
        EXPECT_TRUE(FingerIsOver("HUD/NextDay")) << width << "x" << height;
    }
}

TEST(TutorialFinger, SwipesOnceMoreThanItsIterationsAndRestsAtTheStart) {
    DialogGame game;
    const auto finger = UITutorialFinger::Instance();
    const auto start = Thing("HUD/Home").Find();
    const auto end = Thing("HUD/NextDay").Find();
    finger->ShowSwipe(start, end, 0, 0.5f, 2, true);
    // Two iterations make three arrivals, and the rest of the 12 seconds shows that no fourth one
    // follows.
    EXPECT_EQ(CountArrivals(game, end, 12), 3);
    EXPECT_TRUE(FingerIsOn(start));

    // Over a finger that is still showing.
    finger->ShowSwipe(start, end, 0, 0.5f, 0, false);
    // With 0 iterations the swipe keeps repeating, so the count goes beyond the three of the call
    // before.
    EXPECT_EQ(CountArrivals(game, end, 12), 5);

    // With no start to swipe from, the finger that is still on screen goes away.
    finger->ShowSwipe({}, end, 0, 0.5f, 0, true);
    game.WaitUntilGone("TutorialFinger");
}

// Queues messages and records two things about them: which texts became readable, through Watch,
// and which callbacks ran, through tapped.
class TutorialMessage : public testing::Test {
protected:
    void Show(const std::string& text, float seconds, bool cancelAll = false) {
        // The text is captured by copy, because the callback can run long after the argument is
        // gone. Appending keeps the order in which the messages were tapped.
        UITutorialMessage::Instance()->Show(text, false, seconds, false, cancelAll, [=, this] { tapped += text; });
    }

    // The texts that can be read within that time.
    std::vector<std::string> Watch(float seconds) {
        std::vector<std::string> texts;
        for (float time = 0; time < seconds; time += game.FrameTime) {
            game.RunFrames();
            // Frames in which the bubble cannot be reached do not count as readable.
            if (!game.CanReach("TutorialMessage/Bubble")) continue;
            const std::string text = game.TextOf("TutorialMessage/Message");
            // A text that stays up for many frames is noted once, but would be noted again if it
            // came back after another.
            if (texts.empty() || texts.back() != text) texts.push_back(text);
        }
        return texts;
    }

    DialogGame game;
    std::string tapped;
};

TEST_F(TutorialMessage, ShowsOneAtATimeAndRunsTheCallbackOnlyForATap) {
    Show("a", 1);
    // A message of 0 seconds is passed over without becoming readable, and the one behind it still
    // gets its turn.
    Show("unseen", 0);
    Show("b", 1);
    EXPECT_THAT(Watch(4), ElementsAre("a", "b"));
    EXPECT_EQ(tapped, "");

    // Sixty seconds outlast the test, so these two can end only by the tap and the back key. Both
    // count as a tap and run the callback.
    Show("c", 60);
    Show("d", 60);
    game.Tap("TutorialMessage/Bubble");
    game.WaitFor("TutorialMessage/Bubble");
    game.PressBackKey();
    game.WaitUntilGone("TutorialMessage");
    EXPECT_EQ(tapped, "cd");
}

TEST_F(TutorialMessage, CancellingHidesTheOneOnScreenOnlyWhileOthersWait) {
    Show("a", 60);
    Show("dropped", 1);
    game.RunSeconds(0.5f);
    Show("dropped too", 1, true);
    game.RunFrames(3);
    // Each cancelling message clears those that wait and takes their place, so "b" is what follows
    // "a".
    Show("b", 2, true);
    EXPECT_THAT(Watch(1), ElementsAre("b"));

    // Nothing waits behind "b" now, so it stays for its own 2 seconds and "c" comes after it.
    Show("c", 1, true);
    EXPECT_THAT(Watch(4), ElementsAre("b", "c"));
    EXPECT_EQ(tapped, "");
}

}  // namespace
}  // namespace Nestwell::UI::Dialogs
