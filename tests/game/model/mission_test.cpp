/*
 * Follows stays from the offer to the payment, and the change of day that drives them. Offers
 * appear as dialogs in game.screens; closing one accepts it, closing it with false turns it down,
 * and the journal tells what was recorded and saved meanwhile. The tests of told offers make long
 * runs of random offers and check that stories, coats, owners and looks do not come back too soon.
 * DayTest passes the night one dialog at a time, letting game time run in between, because the
 * next step comes only then.
 */
#include <deque>
#include <set>

#include "engine/host/shell.hpp"
#include "game/model/missions/told_offers.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/owners/owner.hpp"
#include "tests/game/model/model_test.hpp"
#include "tests/support/temporary_folder.hpp"

namespace Nestwell {
namespace {

using MissionTest = ModelTest;
using testing::ElementsAre;

TEST_F(MissionTest, ASkippedOfferLeavesNothingBehind) {
    // A weak pointer, so that the test does not itself keep the guest alive.
    const std::weak_ptr guest = Offer()->GetAnimal(0);
    EXPECT_FALSE(guest.expired());
    game.screens.Close(false);
    EXPECT_TRUE(guest.expired());
    EXPECT_TRUE(game.Record().Missions().IsEmpty());
    EXPECT_EQ(journal.Take(), "");
}

TEST_F(MissionTest, GuestsMoveInAndAreFoundAgainAfterALoad) {
    const auto stay = MoveIn();
    EXPECT_NE(stay->GetAnimal(0)->GetSpawnpoint(), stay->GetAnimal(1)->GetSpawnpoint());
    EXPECT_NE(stay->GetAnimal(0)->RawName(), stay->GetAnimal(1)->RawName());
    // A stay that has been accepted cannot be accepted a second time.
    EXPECT_EQ(player.AcceptMission(stay), MissionAcceptResult::Failed);

    player.Load();
    // Records are looked up by their GUID, as the load makes new ones. The links between them have
    // to be restored too: the stay's guest is the very object in the list of animals, and points
    // back to the stay.
    const auto loaded = game.Record().Missions().GetByGUID(stay->Guid());
    const auto guest = game.Record().Animals().GetByGUID(stay->GetAnimal(0)->Guid());
    EXPECT_EQ(loaded->GetAnimal(0), guest);
    EXPECT_EQ(guest->Mission(), loaded);
    EXPECT_EQ(loaded->Enclosure(), game.Enclosure("kennel"));
    EXPECT_TRUE(guest->GetAnimalController());
}

TEST_F(MissionTest, ANewGuestTakesANameThatNoGuestOfTheHouseWears) {
    const auto staying = MoveIn();
    const auto isWorn = [&](const std::string& name) {
        return name == staying->GetAnimal(0)->RawName() || name == staying->GetAnimal(1)->RawName();
    };
    // The small world has two names for each gender of dog.
    for (int offer = 0; offer < 20; ++offer) {
        const auto guest = Offer()->GetAnimal(0);
        const std::string prefix = fmt::format("Animal.Name.Dog.{}.", Engine::NameOf(guest->GetGender()));
        // When the two guests wear both names of the new guest's gender, a repeat cannot be
        // avoided and nothing is checked. With Female.1 and Female.2 taken, a new female may have
        // either.
        const bool isOneLeft = !isWorn(prefix + "1") || !isWorn(prefix + "2");
        EXPECT_FALSE(isOneLeft && isWorn(guest->RawName())) << guest->RawName();
        // Turned down, so that the house is the same for each offer.
        game.screens.Close(false);
    }
}

// A cat called Bella leaves a new dog the other name that a dog may have.
TEST_F(MissionTest, ANewGuestTakesNoNameThatAGuestOfAnotherKindShows) {
    game.Record().AddAnimal(std::make_shared<AnimalRecord>(
        FindAsset<AnimalSettings>("tabby"), "Animal.Name.Cat.Female.2", Gender::Female, AnimalAttributes{}));
    for (int offer = 0; offer < 20; ++offer) {
        const auto guest = Offer()->GetAnimal(0);
        // Compares the names as shown: the keys of cats and dogs differ even where both read
        // "Bella".
        EXPECT_NE(guest->GetLocalizedName(), "Bella");
        game.screens.Close(false);
    }
}

TEST_F(MissionTest, AStayIsPaidOnceWhenItIsDue) {
    const auto stay = MoveIn();
    EXPECT_EQ(player.FinishMission(stay), MissionFinishError::StillDaysLeft);
    // The passing day makes the stay due.
    stay->OnDayCycled();
    EXPECT_EQ(player.FinishMission(stay), MissionFinishError::None);
    EXPECT_EQ(player.FinishMission(stay), MissionFinishError::AlreadyFinished);
    EXPECT_EQ(journal.Take(), "record, save, save");
    // Paid a single time, although finishing was asked for again.
    EXPECT_EQ(game.Record().DayCreditsEarned(), 70);
    EXPECT_TRUE(game.Enclosure("kennel")->IsEmpty());
    EXPECT_TRUE(game.Record().Animals().IsEmpty());
    // The test still holds the stay and thus its guests, but they have left the world.
    EXPECT_FALSE(stay->GetAnimal(0)->GetAnimalController());
}

// The reward without a bonus is 70. With 1.25 it is 87.5, which is floored to 87.
TEST_F(MissionTest, TheRewardIsAFlooredSinglePrecisionProductOfTheTruncatedAverage) {
    const auto stay = Offer();
    // Raises one of two guests by 1 and so the average by a half. The truncation drops that half,
    // so the reward stays at 70.
    stay->GetAnimal(0)->AddRemoveSatisfaction(1);
    // In double precision the product with 0.9f falls just short of 63.
    for (const auto& [bonus, reward] : {std::pair(1.f, 70), {0.f, 70}, {1.25f, 87}, {0.9f, 63}, {1e30f, INT_MAX}}) {
        // A bonus of 0 counts as none and does not wipe out the reward, and a product too large
        // for an int ends at INT_MAX.
        stay->SetBonusMultiplier(bonus);
        EXPECT_EQ(stay->GetReward(), reward) << bonus;
    }
}

TEST_F(MissionTest, TextsNameTheGuestsAndTheOwners) {
    const auto stay = Offer();
    const std::string names = stay->GetAnimal(0)->GetLocalizedName() + " and " + stay->GetAnimal(1)->GetLocalizedName();
    EXPECT_EQ(stay->GetLocalizedBriefing(),
              "The Millers bring " + names + " (dog) for 2\u00A0days. Emma will fetch them.");
    // The pen's ball is not unlocked yet: the farewell does not ask for play.
    EXPECT_EQ(stay->GetLocalizedDebriefing(), names + " stayed 2 with no toy, says Emma.");
    const auto pen = stay->Enclosure();
    // The pen's record of its first object is created if need be. Unlocking it is enough to change
    // the farewell, with no other change to the stay.
    pen->LoadOrCreateInteractableObject(pen->Settings()->InteractableObjects().at(0))->SetUnlocked(true);
    EXPECT_EQ(stay->GetLocalizedDebriefing(), names + " stayed 2, says Emma.");

    const auto own = game.Load<MissionSettings>("{type: MissionSettings, useDefaultDebriefing: false}");
    // A value of 1 is given the text numbered 02, while 4 keeps its own number.
    EXPECT_EQ(own->GetDebriefingLocaId(1), "Debriefing02");
    EXPECT_EQ(own->GetDebriefingLocaId(4), "Debriefing04");
}

// A stay's own farewell is the first of its band's ways of saying it; none of the last two is said again.
TEST_F(MissionTest, HappyGuestsGoHomeWithAFarewellNotSaidInTheLastTwo) {
    std::vector<std::string> said;
    for (int stay = 0; stay < 12; ++stay) {
        const auto mission = MoveIn();
        // Adds the difference, so that each guest ends at 4 whatever it started from: one at 3
        // gets 1 more.
        mission->ForEachAnimal([](const auto& guest) { guest->AddRemoveSatisfaction(4 - guest->Satisfaction()); });
        // Puts the stay at its last day, so that it can be finished without passing any nights.
        mission->SetCurrentDay(mission->Duration());
        EXPECT_EQ(mission->GetLocalizedDebriefing(), "Best stay ever.") << "before a farewell is chosen";
        player.TryFinishMission(mission, {});
        said.push_back(game.screens.dialogs.back().mission->GetLocalizedDebriefing());
        game.screens.Close();
    }
    // Starts at the third farewell, the first that has two before it.
    for (std::size_t each = 2; each < said.size(); ++each) {
        EXPECT_NE(said[each], said[each - 1]) << each;
        EXPECT_NE(said[each], said[each - 2]) << each;
    }
    // Of the four ways two are barred each time, which leaves two to choose from, and twelve stays
    // bring up all four.
    EXPECT_THAT(said, testing::IsSupersetOf({"Best stay ever.", "Come again.", "So happy.", "Hooray."}));
}

TEST_F(MissionTest, RandomStaysFitWhatIsUnlockedAndAreNeverUnique) {
    const auto holiday = FindAsset<MissionSettings>("holiday");
    EXPECT_EQ(MissionDatabase::GetRandomMission(player, AnimalType::Dog), holiday);
    // With the only fitting stay excluded nothing is left, and the answer is null, not a repeat.
    EXPECT_FALSE(MissionDatabase::GetRandomMission(player, AnimalType::Dog, {holiday}));
    EXPECT_FALSE(MissionDatabase::GetRandomMission(player, AnimalType::Pony));

    EXPECT_FALSE(MissionManager::StartMission(player, game.Enclosure("cattery"), FindAsset<MissionSettings>("pair")));
    // The start fails, and the error comes exactly three times.
    EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::StartsWith("No animal available!")).Times(3));
}

TEST_F(MissionTest, AnOwnerSetupThatYieldsNobodyThrows) {
    // Builds the settings of a stay from nothing but the setup of its owner.
    const auto with = [&](std::string setup) {
        return game.Load<MissionSettings>("{type: MissionSettings, ownerSetup: " + setup + "}");
    };
    EXPECT_EQ(with("{random: true, type: Family, gender: Female}")->GetOwner()->Id(), "family");
    // An empty setup and a random one that matches nobody fail in different ways; the second also
    // logs which types and gender were asked for.
    EXPECT_THROW(with("{}")->GetOwner(), Engine::MissingObjectError);
    EXPECT_THROW(with("{random: true, type: [Kid, Adult], gender: Male}")->GetOwner(), std::out_of_range);
    EXPECT_TRUE(game.LoggedError("owner type Kid, Adult gender Male"));
}

// Eight stays, eight coats for dogs and eight owners, of which each offer leaves out the six that were told last. The
// coats come in as many colours as asked, each in its own when none are, and each stay brings as many guests.
void AddEightStoriesAndCoats(Testing::SmallGame& game, int colours = 0, int guests = 1) {
    std::string coats, stays, owners;
    for (int each = 1; each <= 8; ++each) {
        // Integer division spreads the coats evenly over the colours. With 4 colours, coats 1 and
        // 2 get colour 1 and coat 3 gets 2 * 4 / 8 + 1 = 2; with 8, each coat has its own.
        const std::string colour = colours ? fmt::format("colour: colour-{}, ", (each - 1) * colours / 8 + 1) : "";
        coats += fmt::format("{{id: coat-{}, {}animalType: Dog, model: templates/dog.yaml}}, ", each, colour);
        owners += fmt::format("{{id: owner-{}, ownerName: Owner.Name.Family.1}}, ", each);
        const std::string pairs = guests > 1 ? fmt::format(", numAnimals: [{}, {}]", guests, guests) : "";
        stays += fmt::format(
            "{{id: story-{}, animalType: Dog, briefing: Mission.Briefing, ownerSetup: {{random: true}}{}}}, ", each,
            pairs);
    }
    // Takes the place of the game's databases, so it has to be added before the game starts, as
    // the callers do.
    game.AddFile("resources/RuntimeDatabaseManager.yaml",
                 "{type: RuntimeDatabaseManager, databases: [BuildingDatabase: {assets: [buildings/kennel.yaml]}, "
                 "AnimalDatabase: {assets: [" +
                     coats + "]}, MissionDatabase: {assets: [" + stays +
                     "]}, "
                     "OwnerDatabase: {assets: [" +
                     owners + "]}, TutorialDatabase: {assets: tutorial.yaml}]}");
}

// What the offers told, newest last, and checks that an offer tells none of the latest again. Coats are held back
// among those that could come, and a guest who stays in the house takes one of the six.
struct Told {
    // Eight in each pool less the two that stay free to come.
    static constexpr std::size_t Window = 6;

    void Check(const MissionRecord& stay, int offer) {
        const std::string story = stay.Settings()->Id(), coat = stay.GetAnimal(0)->Settings()->Id(),
                          owner = stay.Owner()->Settings()->Id();
        for (auto [last, told, window] :
             {std::tuple(&stays, story, Window), {&coats, coat, Window - coatsStaying}, {&owners, owner, Window}}) {
            // Looks at the newest entries only, as many as the window allows or as there are so
            // far; the first offer is compared with nothing.
            EXPECT_THAT(std::vector(last->end() - std::min(window, last->size()), last->end()),
                        testing::Not(testing::Contains(told)))
                << offer;
            // Added only after the check, or an offer would be found to repeat itself. The oldest
            // entry goes once there are more than six.
            last->push_back(told);
            if (last->size() > Window) last->pop_front();
        }
        everyStory.insert(story);
        everyCoat.insert(coat);
        everyOwner.insert(owner);
    }

    // How many coats are worn by guests who live in the house. Such a coat cannot come, so with
    // one staying, 7 are left and 7 - 2 = 5 are held back.
    std::size_t coatsStaying = 0;
    std::deque<std::string> stays, coats, owners;
    std::set<std::string> everyStory, everyCoat, everyOwner;
};

TEST(ToldOffersTest, AreNotToldAgainUntilAllButTwoOthersWereAlsoAfterARestart) {
    const Testing::TemporaryFolder folder;
    // Outlives the first game, so that the offers of the second are checked against those told
    // before the restart.
    Told told;
    const auto offer = [&](Testing::SmallGame& game, int count) {
        for (int each = 0; each < count; ++each) {
            ASSERT_TRUE(MissionManager::StartRandomMission(game.player, game.Enclosure("kennel", 1)));
            told.Check(*game.screens.dialogs.back().mission, each);
            // The last is taken in, which saves the game.
            game.screens.Close(each == count - 1);
        }
    };
    {
        // This game is gone at the end of the block, before the next one opens the same folder.
        Testing::SmallGame game({.dataFolder = folder.Path()});
        AddEightStoriesAndCoats(game);
        game.Start();
        game.Enclosure("kennel", 1)->SetUnlocked(true);
        offer(game, 200);
    }
    // Holding back must not shut anything out for good: each of the eight has come up at some
    // time.
    EXPECT_EQ(told.everyStory.size(), 8u);
    EXPECT_EQ(told.everyCoat.size(), 8u);
    EXPECT_EQ(told.everyOwner.size(), 8u);

    Testing::SmallGame game({.dataFolder = folder.Path()});
    AddEightStoriesAndCoats(game);
    game.Start();
    // The last offer of the first game was accepted, so its guest now lives in the house.
    told.coatsStaying = 1;
    offer(game, 20);
}

// Two in a pool take turns; one alone is never held back.
TEST(ToldOffersTest, LeaveOutTheLastOfAPoolOfTwo) {
    using GameLogic::Missions::LatelyTold;
    using Ids = std::vector<std::string>;
    // The first list is what was told, newest last; the second is what could come now. As c cannot
    // come, a is the newest that counts.
    EXPECT_EQ(LatelyTold({"a", "b", "a", "c"}, Ids{"a", "b"}), Ids{"a"});
    EXPECT_EQ(LatelyTold({"a", "b"}, Ids{"a", "b"}), Ids{"b"});
    // Held back, the only one in the pool would leave nothing to offer.
    EXPECT_EQ(LatelyTold({"a", "a"}, Ids{"a"}), Ids{});
    // Of four, two are held back, and the newest comes first in the answer.
    EXPECT_EQ(LatelyTold({"c", "b", "a", "d"}, Ids{"a", "b", "c", "d"}), (Ids{"d", "a"}));
}

// A guest of the house wears a coat that the guests who come to its other pen do not, and its owner brings none of
// them while it stays.
TEST(ToldOffersTest, ANewGuestWearsNoCoatOfAGuestOfItsHouseAndComesWithNoOwnerWhoseStayIsOn) {
    Testing::SmallGame game;
    AddEightStoriesAndCoats(game);
    game.Start();
    ASSERT_TRUE(MissionManager::StartRandomMission(game.player, game.Enclosure("kennel")));
    const MissionRecord& stay = *game.screens.dialogs.back().mission;
    // Copied before the dialog is closed, since stay refers to the mission of that dialog.
    const std::string coat = stay.GetAnimal(0)->Settings()->Id(), owner = stay.Owner()->Settings()->Id();
    // Accepted, so that the guest lives in the first pen while offers are made for the other.
    game.screens.Close();
    const auto otherPen = game.Enclosure("kennel", 1);
    otherPen->SetUnlocked(true);
    for (int offer = 0; offer < 50; ++offer) {
        ASSERT_TRUE(MissionManager::StartRandomMission(game.player, otherPen));
        const MissionRecord& offered = *game.screens.dialogs.back().mission;
        EXPECT_NE(offered.GetAnimal(0)->Settings()->Id(), coat) << offer;
        EXPECT_NE(offered.Owner()->Settings()->Id(), owner) << offer;
        game.screens.Close(false);
    }
}

// Two coats of one colour look alike: a new guest looks like no guest of its house, nor like those of the offer before
// it, and comes in no coat that this told, also when the house's guests show two of the looks.
TEST(ToldOffersTest, ANewGuestLooksLikeNoGuestOfItsHouseNorOfTheLastOffers) {
    struct Case {
        int colours, guests;
    };
    // First eight coats in four colours, so that two coats share each look, with one guest in the
    // house. Then eight looks with two guests staying: two looks are worn, two were in the last
    // offer, and four remain for the next pair.
    for (const Case& setup : {Case{4, 1}, Case{8, 2}}) {
        SCOPED_TRACE(setup.colours);
        Testing::SmallGame game;
        AddEightStoriesAndCoats(game, setup.colours, setup.guests);
        game.Start();
        const auto offered = [&] { return game.screens.dialogs.back().mission->Animals(); };
        ASSERT_TRUE(MissionManager::StartRandomMission(game.player, game.Enclosure("kennel")));
        std::set<std::string> staying;
        for (const auto& guest : offered()) staying.insert(guest.Record()->Settings()->Look());
        // The set would be smaller if two guests who came together looked alike.
        ASSERT_EQ(staying.size(), std::size_t(setup.guests));
        game.screens.Close();
        const auto otherPen = game.Enclosure("kennel", 1);
        otherPen->SetUnlocked(true);
        std::vector<std::string> lastLooks, lastCoats;
        for (int offer = 0; offer < 50; ++offer) {
            ASSERT_TRUE(MissionManager::StartRandomMission(game.player, otherPen));
            std::vector<std::string> looks, coats;
            for (const std::shared_ptr<AnimalRecord> guest : offered()) {
                const std::string look = guest->Settings()->Look();
                EXPECT_FALSE(staying.contains(look)) << offer;
                // Looks are barred as well as coats, because a different coat of the same colour
                // would seem to be the same guest.
                EXPECT_THAT(lastLooks, testing::Not(testing::Contains(look))) << offer;
                EXPECT_THAT(lastCoats, testing::Not(testing::Contains(guest->Settings()->Id()))) << offer;
                looks.push_back(look);
                coats.push_back(guest->Settings()->Id());
            }
            // Replaced only when the whole offer has been checked, so that each guest is compared
            // with the offer before and not with its companion.
            lastLooks = looks;
            lastCoats = coats;
            game.screens.Close(false);
        }
    }
}

class DayTest : public ModelTest {
protected:
    // Does each chore that could hold up the night. Food has to be in the inventory before it can
    // be given, so an item is added first.
    void DoChores() {
        const auto kennel = game.Enclosure("kennel");
        player.AddItem(game.NewItem("dog-food"));
        player.GiveFood(kennel);
        player.GiveWater(kennel);
        player.CleanEnclosure(kennel);
    }

    // Closes the oldest dialog, lets time pass, and tells which it was.
    std::string Step() {
        // Read before closing, as afterwards another dialog may be the open one.
        std::string name = game.screens.OpenDialog();
        game.screens.Close();
        game.RunSeconds(2.1f);
        return name;
    }
};

TEST_F(DayTest, OpenChoresAreNamedByPriorityAndTheHintLeadsThere) {
    const auto stay = MoveIn();
    const auto kennel = stay->Enclosure();
    // Now all three chores are open at once, and each try names only the first: dirt before
    // hunger, and hunger before thirst.
    kennel->SetDirty(true);
    EXPECT_EQ(Engine::ToNumber(player.TryCycleDay()), 7);
    kennel->SetDirty(false);
    player.TryCycleDay();
    kennel->SetFoodBowlState(BowlState::WasFilled);
    EXPECT_EQ(player.TryCycleDay(), CycleDayError::AnimalNeedsWater);
    // Both guests of the pen by name.
    const std::string thirsty = stay->GetLocalizedAnimalNames() + " the dog is thirsty";
    ASSERT_THAT(thirsty, testing::HasSubstr(" and "));
    EXPECT_THAT(game.screens.messages, ElementsAre("Clean the Kennel", "The dog is hungry", thirsty));
    EXPECT_EQ(game.screens.OpenDialog(), "");

    // Tapping the hint leads on to a minigame.
    game.screens.tapHint();
    EXPECT_TRUE(MinigameRuntimeManager::Current());
}

TEST_F(DayTest, OneDayPassesHoweverOftenItIsAskedFor) {
    // Makes the stay due, so that this night begins with a farewell.
    MoveIn()->SetCurrentDay(2);
    DoChores();
    for (const char* expected : {"MissionFinish", "NightFalls", "NightLifts"}) {
        // Asked again while the change is already under way, it reports no error and opens no
        // second dialog; only closing the open one leads on to the next.
        EXPECT_EQ(player.TryCycleDay(), CycleDayError::None);
        EXPECT_EQ(game.screens.dialogs.size(), 1u);
        EXPECT_EQ(Step(), expected);
    }
    EXPECT_EQ(game.screens.OpenDialog(), "MissionStart");
    const auto stored = LocalPlayer::LoadRecord();
    // The game began on day 1, so three requests have passed a single day. The 70 credits are
    // stored, and the day's earnings start again from 0.
    EXPECT_EQ(stored->Days(), 2);
    EXPECT_EQ(stored->Credits(), 70);
    EXPECT_EQ(stored->DayCreditsEarned(), 0);
}

TEST_F(DayTest, NothingOfADayChangeReachesTheNextGame) {
    MoveIn()->SetCurrentDay(2);
    DoChores();
    const auto evening = LocalPlayer::LoadRecord();
    // Breaks off the change of day at a different point each time, from right after the request to
    // three dialogs further on.
    for (int steps = 0; steps <= 3; ++steps) {
        player.Shutdown();
        player.Initialize(*evening);
        player.TryCycleDay();
        // The last dialog is closed with no time after it, so the jobs are caught waiting too.
        for (int step = 0; step < steps; ++step) {
            game.RunSeconds(2.1f);
            game.screens.Close();
        }
        // Ends the game in the middle of the change and starts it again from the same evening, so
        // whatever is still pending belongs to a game that is over.
        player.Shutdown();
        player.Initialize(*evening);
        // Empties the journal, so that only what happens from here on is counted.
        journal.Take();
        if (!game.screens.dialogs.empty()) game.screens.Close();
        // Longer than the 2.1 seconds that bring the next dialog elsewhere, so that a leftover job
        // would have its turn.
        game.RunSeconds(3);
        EXPECT_EQ(journal.Take(), "") << steps;
        EXPECT_EQ(game.screens.OpenDialog(), "") << steps;
    }
}

TEST_F(DayTest, EveryTenthDayAsksForAReviewUntilItIsAnswered) {
    const auto passTenDays = [&] {
        for (int day = 0; day < 10; ++day) {
            player.WatchedOrWaitedForInterstitial = true;
            player.TryCycleDay();
            // Closing one dialog may bring up another a little later, so frames run before the
            // loop looks again.
            for (; !game.screens.dialogs.empty(); game.RunFrames(2)) game.screens.Close(false);
        }
    };
    passTenDays();
    // After this button the question comes back ten days later; after the one used next it does
    // not. Thirty days from day 1 lead to day 31 with two questions and one opened page.
    game.screens.buttons.at(1).callback();
    passTenDays();
    game.screens.buttons.at(2).callback();
    passTenDays();
    EXPECT_EQ(game.Record().Days(), 31);
    EXPECT_THAT(game.screens.messages, ElementsAre("MessageBox.Headline.Review", "MessageBox.Headline.Review"));
    EXPECT_THAT(game.Service<Engine::Shell>().OpenedUrls(), ElementsAre(testing::StartsWith("market://details?id=")));
}

TEST_F(DayTest, TheFullerTheHouseTheFewerOffers) {
    player.UnlockBuildings(AnimalType::Cat);
    game.RunFrames();
    const auto countOffers = [&] {
        int offers = 0;
        for (int day = 0; day < 400; ++day) {
            // Called directly, so no day really passes and neither chores nor other dialogs get in
            // the way of the count.
            MissionManager::OnDayCycled(player);
            for (; !game.screens.dialogs.empty(); game.RunFrames(), ++offers) game.screens.Close(false);
        }
        return offers;
    };
    // The offers are random, hence the tolerance: 700 in 400 days are 1.75 a day, and 300 with
    // guests in the house are 0.75.
    EXPECT_NEAR(countOffers(), 700, 30);
    MoveIn();
    EXPECT_NEAR(countOffers(), 300, 30);
    MissionManager::SetStartMissionsOnDayCycle(false);
    EXPECT_EQ(countOffers(), 0);
}

}  // namespace
}  // namespace Nestwell
