/*
 * Plays through the HUD as a player does and checks the back key, the credit counter, quest news,
 * the prize wheel's wait and the items that fly to the coins. PlayerMenus and FloatingMessages are
 * two names for the MenuTest fixture, so both suites start from a new game at the title screen.
 * Most tests call Play, change the player's state directly and let time run. They then compare
 * labels, transforms and particle counts with values worked out from the timing of the animations.
 */
#include "engine/host/shell.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "game/screens/dialogs/words_place.hpp"
#include "game/screens/extensions.hpp"
#include "game/screens/menus/hud_menu.hpp"
#include "game/screens/messages/floating_messages.hpp"
#include "tests/game/screens/menu_test.hpp"
#include "tests/support/near.hpp"

namespace Nestwell::UI {
namespace {

using namespace Testing;
using Engine::Vector3;
using Kavo::Localization::Localizer;
using Kavo::UI::Window::MenuManager;
using PlayerMenus = MenuTest;
using FloatingMessages = MenuTest;

TEST_F(PlayerMenus, TheBackKeyClosesADialogThenGoesHomeThenLeavesTheScreen) {
    Play();
    player.AddCredits(40, true);
    game.Tap("HUD/Quests");
    game.WaitFor("Dialogs/Quests/Close");
    game.PressBackKey();
    game.WaitUntilGone("Dialogs/Quests");
    game.WaitFor("HUD/Home");

    // With no dialog open, the same key leaves the HUD for the title screen, where the player is
    // no longer initialized.
    game.PressBackKey();
    game.WaitFor("MainMenu/Play");
    EXPECT_FALSE(player.IsInitialized());
    EXPECT_FALSE(game.Service<Engine::Shell>().IsInBackground());

    // On the title screen the key sends the game to the background instead of to another menu.
    game.PressBackKey();
    EXPECT_TRUE(game.Service<Engine::Shell>().IsInBackground());
    Play();
    // The balance is still there after the way home, through the background and back into play.
    EXPECT_EQ(TextOf("HUD/Coins/Label"), "40");
}

TEST_F(PlayerMenus, CreditsCountOnFromWhatIsShownAndAreGroupedByLanguage) {
    Play();
    const auto hud = UIHUDMenu::Instance();
    player.AddCredits(1000, true);
    game.RunSeconds(1);
    // A count lasts 2 seconds, so after one second it is halfway from 0 to 1000. The margin of 30
    // allows for about 0.06 seconds at that speed.
    EXPECT_NEAR(hud->CurrentCredits(), 500, 30);
    player.AddCredits(500, true);
    game.RunSeconds(1);
    // The new count runs from the 500 then shown to the new balance of 1500, so its middle is
    // 1000. Starting from the old goal of 1000 would give 1250.
    EXPECT_NEAR(hud->CurrentCredits(), 1000, 30);
    game.RunSeconds(1.1f);
    EXPECT_EQ(TextOf("HUD/Coins/Label"), "1,500");
    Localizer::SetCurrentLanguage("German");
    // No frame is run in between: the label is rewritten as the language changes.
    EXPECT_EQ(TextOf("HUD/Coins/Label"), "1.500");
}

TEST_F(PlayerMenus, TheLargestBalanceFitsItsPill) {
    Play();
    player.AddCredits(std::numeric_limits<int>::max(), true);
    // Longer than the 2 seconds of a count, so the label shows the full balance.
    game.RunSeconds(3);
    const auto& label = Get<Engine::Text>("HUD/Coins/Label");
    // An assertion that stops the test, because the width below means something only for the full
    // text.
    ASSERT_EQ(label.GetText(), "2,147,483,647");
    const std::vector<Engine::Vector2> pens = label.PenPositions();
    // The distance from the first pen position to the last is the width of the line, which must
    // fit the label's own box.
    EXPECT_LE(pens.back().x - pens.front().x, label.GetSceneObject().GetComponent<Engine::RectTransform>()->Size().x);
}

TEST_F(PlayerMenus, AnOldCountDoesNotOverwriteANewerBalance) {
    Play();
    player.AddCredits(100, true);
    // The HUD goes away while the count to 100 has barely begun, and the balance changes behind
    // it. If that count went on later, the label would end at 100 instead of 30.
    MenuManager::Instance()->DeactivateMenuImmediately("HUD", true);
    player.RemoveCredits(70);
    MenuManager::Instance()->ActivateMenu("HUD");
    game.RunSeconds(3);
    EXPECT_EQ(TextOf("HUD/Coins/Label"), "30");
}

TEST_F(PlayerMenus, QuestNewsIsAnnouncedOnceHoweverOftenTheDisplayWasShown) {
    Play();
    // Going home and back shows the HUD a second time. One event must still set off one particle,
    // not one for each showing.
    game.Tap("HUD/Home");
    Play();
    Kavo::EventSystems::EventSystem::Instance().SendEvent<QuestStarted>();
    EXPECT_EQ(Effect("HUD/Quests/Started").ParticleCount(), 1);
}

// While it waits, a tap is answered: the button shakes "not yet", and its clock swells, and both come to rest. Pip
// says what the clock counts down to, beside the button, and his words go as the wheel opens.
TEST_F(PlayerMenus, TheWheelOpensOnlyWhenItsWaitIsOver) {
    Play();
    player.OnDailySpin();
    game.RunFrames(1);
    const Engine::Transform& button = Thing("HUD/Wheel").Find()->GetTransform();
    const Engine::Transform& clock = Thing("HUD/Wheel/Clock").Find()->GetTransform();
    // Taken before the tap, as the point that the shake is measured from and must return to.
    const Vector3 buttonAtRest = button.LocalPosition();
    game.Tap("HUD/Wheel");
    float furthest = 0;
    float largest = 0;
    // The peaks are collected over 20 frames, because a single frame might catch the button just
    // as it swings through its resting place.
    for (int frame = 0; frame < 20; ++frame) {
        game.RunFrames(1);
        furthest = std::max(furthest, Engine::Distance(button.LocalPosition(), buttonAtRest));
        largest = std::max(largest, clock.LocalScale().x);
    }
    EXPECT_GT(furthest, 5) << "the button shakes";
    EXPECT_GT(largest, 1.05f) << "the clock swells";
    game.RunSeconds(1);
    EXPECT_TRUE(Near(button.LocalPosition(), buttonAtRest, 0.01f));
    EXPECT_TRUE(Near(clock.LocalScale(), Vector3(1), 0.01f));
    EXPECT_TRUE(game.Shows("HUD/Wheel/Clock"));
    EXPECT_FALSE(game.Shows("HUD/Wheel/Ready") || game.Shows("PrizeWheel"));
    ASSERT_TRUE(game.Shows("TutorialMessage/Message"));
    EXPECT_EQ(TextOf("TutorialMessage/Message"), Localizer::Get("Menu.Spin.NotYet"));
    EXPECT_FALSE(game.Shows("TutorialMessage/Go")) << "words that lead nowhere ask for a tap";
    // The card is compared with the wheel button as it is drawn on screen, so that the words never
    // cover what they speak of.
    EXPECT_FALSE(Dialogs::OnScreen(Get<Engine::RectTransform>("TutorialMessage/Card"))
                     .Overlaps(Dialogs::DrawnOnScreen(Get<Engine::RectTransform>("HUD/Wheel"))));
    // Leaving the HUD must take the words along, since the button they belong to is gone.
    game.Tap("Pen");
    game.WaitForMenu("Care");
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.Shows("TutorialMessage/Message")) << "the words stay over a screen without the button";
    game.Tap("Care/Back");
    game.WaitForMenu("HUD");

    // In the wait's last second the clock has gone, and the button that looks ready opens the wheel.
    player.Record()->SetNextSpinTime(Engine::DateTime::Now() + Engine::TimeSpan::FromSeconds(0.5));
    game.RunFrames(1);
    EXPECT_FALSE(game.Shows("HUD/Wheel/Clock"));
    game.Tap("HUD/Wheel");
    EXPECT_TRUE(game.Shows("PrizeWheel"));
    game.RunSeconds(1);
    EXPECT_FALSE(game.Shows("TutorialMessage/Message")) << "the words stay over the wheel";
}

TEST_F(PlayerMenus, AKilledWobbleOrShakeLeavesItsObjectAtRest) {
    using namespace Extensions::TransformExtension;
    Engine::Transform& transform = game.Spawn("position: [1, 2, 3]")->GetTransform();
    // Equal bounds fix the pause at 0.5 seconds, which makes the moment checked below predictable.
    const Kavo::General::MinMaxFloat pause{0.5f, 0.5f};
    const Job jobs[] = {WobbleLoop(transform, Vector3(1), 0.4f, pause),
                        ShakeLoop(transform, Vector3(1), 0.4f, Engine::ShakeType::Position, pause)};
    // A round is 0.5 seconds of pause and 0.4 of movement. One full round takes 0.9, and 0.6 more
    // lies 0.1 seconds into the second movement.
    game.RunSeconds(0.9f + 0.6f);
    // Both must be away from rest here, or the check after the kill would prove nothing.
    EXPECT_FALSE(Near(transform.LocalScale(), Vector3(1)));
    EXPECT_FALSE(Near(transform.Position(), {1, 2, 3}));

    for (const Job& job : jobs) job->KillRoutine();
    game.RunFrames(2);
    EXPECT_TRUE(Near(transform.LocalScale(), Vector3(1)));
    EXPECT_TRUE(Near(transform.Position(), {1, 2, 3}));
}

TEST_F(FloatingMessages, AStreamSendsForTwoSecondsAtMost) {
    // Sending stops after 2 seconds: every 0.1 seconds allows 20, and every 0.3 allows 7, at 0,
    // 0.3 and so on up to 1.8. An interval of 0 sends all 30 without being cut short.
    for (const auto& [count, interval, expected] :
         {std::tuple{5, 0.1f, 5}, {500, 0.1f, 20}, {500, 0.3f, 7}, {0, 0.1f, 0}, {30, 0.0f, 30}}) {
        int arrivals = 0;
        int completions = 0;
        Kavo::General::Routine::Create(UICanvas::ShowItemsCollectMessage(
            {}, count, {}, {}, {}, {}, interval, [&] { ++arrivals; }, [&] { ++completions; }));
        // Leaves time for the 2 seconds of sending and for the last item's flight.
        game.RunSeconds(3.6f);
        EXPECT_EQ(arrivals, expected) << count << " every " << interval;
        // Completion is reported once, even for a stream of 0 items.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(FloatingMessages, FlyToTheCoinsAndComeBackFromThePoolAsNew) {
    Play();
    const auto coin = game.Service<Engine::Content>().Load<Engine::Sprite>("pictures/icons/coin.png");
    const Vector3 from = UICanvas::Instance()->GetTransform().Position();
    const Vector3 to = UICanvas::GetTargetPosition(FindAsset<ItemSettings>("coins"));
    // The second flight reuses what the first one gave back, so it repeats every check on objects
    // that have already moved and faded.
    for (int flight = 0; flight < 2; ++flight) {
        Vector3 arrival{};
        // The position is read inside the callback, because the icon is no longer showing once the
        // flight is over.
        UICanvas::ShowItemCollectMessage(coin, "x1", {}, {}, from, to,
                                         [&] { arrival = Thing("Collected/Icon").Find()->GetTransform().Position(); });
        UICanvas::ShowSatisfactionMessage(coin, "+1", from);
        // Checked before any frame runs: place and opacity must be right from the call itself, not
        // after the first step of the animation.
        EXPECT_TRUE(Near(Get<Engine::Image>("Collected/Icon").GetTransform().Position(), from));
        EXPECT_EQ(Get<Engine::Image>("Collected/Icon").GetColor().a, 1);
        EXPECT_EQ(Get<Engine::CanvasGroup>("Satisfaction").Alpha(), 1);

        game.RunSeconds(1.1f);
        EXPECT_TRUE(Near(arrival, UIHUDMenu::Instance()->CoinsDisplay()->Position(), 0.01f));
        EXPECT_FALSE(game.Shows("Collected") || game.Shows("Satisfaction"));
    }
}

}  // namespace
}  // namespace Nestwell::UI
