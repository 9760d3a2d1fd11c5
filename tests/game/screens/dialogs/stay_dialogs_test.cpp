/*
 * Follows a guest's stay from the offer to the payout, and the night between two days. The fixture
 * starts a mission and keeps the stay and the answer that its callback delivers once the offer is
 * settled, so both are to be read only after the offer has gone. Payout tests then set the guest's
 * satisfaction, which decides the number of hearts, and step the game by frames or seconds to
 * catch the animation at given moments. The opacity of Collect serves as the sign that counting is
 * over.
 */
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/missions/mission_record.hpp"
#include "game/screens/dialogs/mission_dialogs.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "game/screens/messages/floating_messages.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/animals/animal_settings.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "tests/game/screens/dialogs/dialog_game.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

// Satisfaction and hearts share one scale, so this is both the value that makes a guest fully
// happy and the number of the last heart.
constexpr int MostHearts = GameLogic::Animals::AnimalAttributes::MaxSatisfaction;

class StayDialogs : public testing::Test {
protected:
    void Offer(bool canBeSkipped) {
        // Picks stays for at most one guest, so that the pair's picture stays out of these tests.
        // The first match is used, and at() throws if there is none.
        const auto settings = FindAssets<MissionSettings>(
            [&](auto stay) { return stay->CanBeSkipped() == canBeSkipped && stay->NumAnimals().max <= 1; });
        const auto pen = game.Building("dog")->FindFirst([](const auto& each) { return each->IsUnlocked(); });
        // Emptied first, so that an answer seen later can only come from this offer and not from
        // an earlier one in the same test.
        answer.reset();
        MissionManager::StartMission(game.player, pen, settings.at(0),
                                     [this](std::shared_ptr<MissionRecord> mission, MissionAcceptResult result) {
                                         stay = mission;
                                         answer = result;
                                     });
        game.WaitFor("Offer/Accept");
    }

    void TakeInGuest(int satisfaction) {
        Offer(false);
        game.Tap("Offer/Accept");
        game.WaitUntilGone("Offer");
        const auto guest = stay->GetAnimal(0);
        // The call takes a difference, so the wanted value is reached from any start: for 3, a
        // guest at 1 gets +2 and a guest at 4 gets -1.
        guest->AddRemoveSatisfaction(satisfaction - guest->Satisfaction());
    }

    int FullHearts() const {
        int count = 0;
        for (int heart = 1; heart <= 4; ++heart) count += game.Shows(fmt::format("Payout/Heart{}/Full", heart));
        return count;
    }

    float CollectBrightness() { return game.The<Engine::CanvasGroup>("Payout/Collect").Alpha(); }

    Testing::DialogGame game;
    std::shared_ptr<MissionRecord> stay;
    std::optional<MissionAcceptResult> answer;
};

TEST_F(StayDialogs, AnOfferIsDeclinedOnlyWhenItMayBeSkipped) {
    Offer(true);
    // A tap beside the offer must not answer it. Skip does, but the answer is delivered only when
    // the dialog has hidden, hence the check for an empty one right after the tap.
    game.TapOutside();
    game.Tap("Offer/Skip");
    EXPECT_FALSE(answer) << "before it has hidden";
    game.WaitUntilGone("Offer");
    EXPECT_EQ(answer, MissionAcceptResult::Denied);

    Offer(true);
    game.PressBackKey();
    game.WaitUntilGone("Offer");
    EXPECT_EQ(answer, MissionAcceptResult::Denied);

    Offer(false);
    EXPECT_FALSE(game.Shows("Offer/Skip"));
    const std::string words = game.TextOf("Offer/Words");
    const auto portrait = game.The<Engine::Image>("Offer/Guest").GetSprite();
    // The back key takes the way that is open: it declined the skippable offer above, and here,
    // where skipping is not allowed, it accepts.
    game.PressBackKey();
    game.WaitUntilGone("Offer");
    // Stops the test unless the offer was accepted, since the lines below rely on the stay. The
    // words and the portrait had to be read earlier, while the offer was on screen.
    ASSERT_EQ(answer, MissionAcceptResult::Accepted);
    EXPECT_EQ(words, stay->GetLocalizedBriefing());
    EXPECT_EQ(portrait, stay->GetAnimal(0)->Settings()->PortraitImage());
}

TEST_F(StayDialogs, APayoutCountsUpBeforeItCanBeCollectedAndPaysOnce) {
    TakeInGuest(3);
    // One day past its duration, the stay is over and can be paid out.
    stay->SetCurrentDay(stay->Duration() + 1);
    // Has to be read first: the next line moves the stay away and leaves the fixture's pointer
    // null.
    const int reward = stay->GetReward();
    game.player.TryFinishMission(std::move(stay), {});

    game.RunSeconds(0.4f);
    EXPECT_EQ(game.TextOf("Payout/Coins"), "0");
    for (int hearts = 1; hearts <= 3; ++hearts) {
        // Pressed before each heart to show that the back key neither skips the counting nor
        // closes the payout. One more heart must fill every 0.45 seconds.
        game.PressBackKey();
        game.RunSeconds(0.45f);
        EXPECT_EQ(FullHearts(), hearts);
    }
    // The limit of 300 frames turns a payout that never finishes into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 300 && CollectBrightness() < 1; ++frame) game.RunFrames(1);
    EXPECT_EQ(game.TextOf("Payout/Coins"), std::to_string(reward)) << "counted up once Collect is tappable";
    game.RunSeconds(3);
    EXPECT_EQ(FullHearts(), 3);
    EXPECT_EQ(game.TextOf("Payout/Coins"), std::to_string(reward));

    game.Tap("Payout/Collect");
    EXPECT_LT(CollectBrightness(), 1) << "Collect invites no second tap while the coins fly";
    // Goes to the same point while the payout is closing. The credits must still be 0 here and end
    // at one reward, although Collect was tapped twice.
    Testing::Tap(Testing::Driver::PointOf("Payout/Collect"));
    game.TapOutside();
    EXPECT_EQ(game.Record().Credits(), 0);
    game.WaitUntilGone("Payout");
    game.RunSeconds(3);
    EXPECT_EQ(game.Record().Credits(), reward);
}

// The hearts of a happy stay pop in clear of Collect, which is tappable once they have, and the coins fly from the
// payout to the coin counter clear of the guests' and the owner's portraits, on a wide and on a tall screen, in either
// language.
TEST(Payout, HeartsLeaveCollectInViewAndCoinsFlyClearOfThePortraits) {
    for (const auto& [shape, language] :
         {std::pair{Testing::Shape{1024, 768}, "English"}, std::pair{Testing::Shape{720, 1280}, "German"}}) {
        Testing::DialogGame game({.systemLanguage = language}, false, shape);
        const auto pen = game.Building("dog")->FindFirst([](const auto& each) { return each->IsUnlocked(); });
        std::shared_ptr<MissionRecord> stay;
        MissionManager::StartMission(
            game.player, pen, FindAsset<MissionSettings>("siblings"),
            [&](std::shared_ptr<MissionRecord> mission, MissionAcceptResult) { stay = mission; });
        game.Tap("Offer/Accept");
        game.WaitUntilGone("Offer");
        for (int guest = 0; guest < std::ssize(stay->Animals()); ++guest) {
            const auto animal = stay->GetAnimal(guest);
            // Brings both guests to the maximum, so that all hearts appear and the last of them is
            // checked against Collect too.
            animal->AddRemoveSatisfaction(MostHearts - animal->Satisfaction());
        }
        UIMissionFinishDialog::Instance()->Show(stay, {});
        for (int frame = 0; frame < 240; ++frame) {
            game.RunFrames(1);
            for (int heart = 1; heart <= MostHearts; ++heart) {
                const Testing::Thing full(fmt::format("Payout/Heart{}/Full", heart));
                // A heart that is still fainter than 0.2 counts as not yet seen.
                if (!game.Shows(full) || game.The<Engine::CanvasGroup>(full).Alpha() < 0.2f) continue;
                ASSERT_FALSE(game.ScreenRect(full).Overlaps(game.ScreenRect("Payout/Collect")))
                    << shape.width << "x" << shape.height << ": heart " << heart << " at frame " << frame;
            }
        }
        // Measured before the tap on Collect, because the dialog closes while the coins are still
        // in flight.
        std::vector<Engine::Rect> portraits;
        for (const char* portrait : {"Payout/Frame", "Payout/Pair", "Payout/Owner"}) {
            portraits.push_back(game.ScreenRect(portrait));
        }
        game.Tap("Payout/Collect");
        int seen = 0;
        for (int frame = 0; frame < 240; ++frame) {
            game.RunFrames(1);
            if (frame == 30) game.Photograph(fmt::format("payout-coins-{}x{}-{}", shape.width, shape.height, language));
            // Searched anew on each frame, since coins come and go during the flight.
            for (const auto& coin : Engine::FindComponents<Shared::UIItemCollectMessage>()) {
                const auto icon = coin->GetComponentInChildren<Engine::Image>();
                if (!icon || icon->GetColor().a < 0.2f) continue;
                const Engine::Rect drawn = game.ScreenRect(Testing::Thing(icon->GetSceneObject()));
                ++seen;
                for (const Engine::Rect& portrait : portraits) {
                    ASSERT_FALSE(drawn.Overlaps(portrait))
                        << shape.width << "x" << shape.height << " at frame " << frame << ": " << drawn.Center().x
                        << ", " << drawn.Center().y;
                }
            }
        }
        // If no coin were ever found, the loops above would pass without checking anything.
        EXPECT_GT(seen, 0);
    }
}

// Both dialogs of a stay for two show both guests; a stay for one shows one.
TEST_F(StayDialogs, ShowTheSecondGuestOfAPair) {
    const auto pen = game.Building("dog")->FindFirst([](const auto& each) { return each->IsUnlocked(); });
    MissionManager::StartMission(
        game.player, pen, FindAsset<MissionSettings>("siblings"),
        [this](std::shared_ptr<MissionRecord> mission, MissionAcceptResult) { stay = mission; });
    game.WaitFor("Offer/Accept");
    EXPECT_TRUE(game.Shows("Offer/Pair"));
    EXPECT_EQ(Testing::Thing("Offer/Pair").Find()->GetTransform().LocalScale(), Engine::Vector3(1)) << "shown at once";
    const auto offered = game.The<Engine::Image>("Offer/Pair/Glass/Second").GetSprite();
    game.Tap("Offer/Accept");
    game.WaitUntilGone("Offer");
    // A function and not a value, because the stay is looked up at each call. It serves for
    // comparing with the offer and again with the payout.
    const auto second = [&] { return stay->GetAnimal(1)->Settings()->PortraitImage(); };
    EXPECT_EQ(offered, second());

    UIMissionFinishDialog::Instance()->Show(stay, {});
    game.WaitFor("Payout/Collect");
    EXPECT_TRUE(game.Shows("Payout/Pair"));
    EXPECT_EQ(game.The<Engine::Image>("Payout/Pair/Glass/Second").GetSprite(), second());
    UIMissionFinishDialog::Instance()->Hide();
    game.WaitUntilGone("Payout");

    // The dialog has just shown a pair, so this also checks that the second portrait is put away
    // again for a single guest.
    Offer(false);
    EXPECT_FALSE(game.Shows("Offer/Pair"));
}

TEST_F(StayDialogs, APayoutFillsItsHeartsInTimeOnStallingFrames) {
    TakeInGuest(4);
    UIMissionFinishDialog::Instance()->Show(stay, {});
    // Longer than the game's clock will follow, as under a slow renderer: 2.5 s of hearts must still take 2.5 s.
    constexpr float StallingFrame = 0.5f;
    // Six steps of 0.5 seconds make 3 seconds, one step more than the 2.5 that the hearts need. If
    // long frames were cut short, Collect would not be ready in time and the checks below would
    // fail.
    for (int frame = 0; frame < 6 && CollectBrightness() < 1; ++frame) game.Step(StallingFrame);
    EXPECT_EQ(FullHearts(), 4);
    EXPECT_EQ(game.TextOf("Payout/Coins"), std::to_string(stay->GetReward())) << "counted up once Collect is tappable";

    game.PressBackKey();
    game.WaitUntilGone("Payout");
}

TEST_F(StayDialogs, AnInterruptedPayoutLeavesNothingRunning) {
    TakeInGuest(4);
    const auto dialog = UIMissionFinishDialog::Instance();
    dialog->Show(stay, {});
    // Stops while the first hearts are still filling, so that there is an animation to interrupt.
    game.RunSeconds(0.6f);
    // The heart and the coin text are fetched while the payout is up, because they are examined
    // after it has gone.
    const auto heart = Testing::Thing("Payout/Heart1/Full").Find();
    const Engine::Text& count = game.The<Engine::Text>("Payout/Coins");
    dialog->Hide();
    game.WaitUntilGone("Payout");

    const std::string reached = count.GetText();
    game.RunSeconds(2);
    // Two seconds later the number must not have moved on, and the heart must have its full size
    // instead of being stuck halfway through its pop.
    EXPECT_EQ(count.GetText(), reached);
    EXPECT_EQ(heart->GetTransform().LocalScale(), Engine::Vector3(1));
}

TEST_F(StayDialogs, TheNightTakesNoInputAndItsSoundEndsWithIt) {
    game.Tap("HUD/NextDay");
    game.RunSeconds(1);
    game.PressBackKey();
    game.TapOutside();
    // Neither the back key nor a tap may cut the night short. It has to end by itself, and the
    // loop that is heard now must fall silent with it.
    EXPECT_FALSE(UIDayCycleDialog::Instance()->IsHiding());
    EXPECT_TRUE(game.Hears("audio/night_loop.yaml"));

    game.WaitUntilGone("Night");
    game.RunSeconds(1);
    EXPECT_FALSE(game.Hears("audio/night_loop.yaml"));
    // One night leads from day 1 to day 2, so input that started another would show here.
    EXPECT_EQ(game.Record().Days(), 2);
    EXPECT_TRUE(game.player.IsInitialized());
}

}  // namespace
}  // namespace Nestwell::UI::Dialogs
