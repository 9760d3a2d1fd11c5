#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/model/assets.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/player/local_player.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"
#include "game/screens/dialogs/words_place.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "game/world/camera/camerapoint.hpp"
#include "game/world/collectibles/collectibles_manager.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "tests/app/finds_on_screen.hpp"
#include "tests/app/guests_in_view.hpp"
#include "tests/app/keeper.hpp"
#include "tests/app/moving_in.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_input.hpp"

namespace Nestwell {
namespace {

using Testing::Driver;
using Testing::Thing;
using Pen = std::shared_ptr<EnclosureRecord>;
using ScreenSize = std::pair<int, int>;

Pen OpenPen() {
    const auto current = GameLogic::Minigames::MinigameRuntimeManager::Current();
    const auto controller = current && current->IsRunning() ? current->TargetAs<EnclosureController>() : nullptr;
    return controller ? controller->Record() : nullptr;
}

Engine::Vector3 CameraPosition() { return Engine::Camera::Main()->GetTransform().Position(); }

// The day is over but for the cat pen, which is still dirty; the child has just done the dog pen and left it.
class DirtHint : public testing::TestWithParam<ScreenSize> {
protected:
    DirtHint() : game({}, GetParam().first, GetParam().second, Driver::WithoutTutorial()) {}

    void SetUp() override {
        game.Tap("MainMenu/Play");
        game.WaitFor("HUD/NextDay");
        dogPen = TakeGuestsInto(game, "dog");
        catPen = TakeGuestsInto(game, "cat");
        for (const Pen& pen : {dogPen, catPen}) {
            pen->OnDayCycled();
            pen->SetFoodBowlState(BowlState::Filled);
            pen->SetWaterBowlState(BowlState::Filled);
        }
        Keeper keeper(game);
        keeper.Open(dogPen);
        keeper.DoChores(dogPen);
        game.Tap("Care/Back");
        game.WaitForMenu("HUD");
    }

    void TearDown() override { EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty()); }

    // Points on Pip's picture, his wing and his hat, that lie beside the card rather than on it.
    static std::vector<Engine::Vector2> PointsOfPipAsideFromTheCard() {
        const auto rectOf = [](const Thing& thing) {
            return UI::Dialogs::OnScreen(*Engine::RectTransform::Of(&*thing.Find()));
        };
        const Engine::Rect pip = rectOf("TutorialMessage/Bubble/Card/Guide");
        const Engine::Rect card = rectOf("TutorialMessage/Bubble");
        std::vector<Engine::Vector2> aside;
        for (const Engine::Vector2& at :
             {Engine::Vector2(0.12f, 0.5f), Engine::Vector2(0.5f, 0.95f), Engine::Vector2(0.5f, 0.05f)}) {
            if (!card.Contains(pip.PointAt(at))) aside.push_back(pip.PointAt(at));
        }
        return aside;
    }

    std::string Shape() const { return fmt::format("{}x{}", GetParam().first, GetParam().second); }

    Driver game;
    LocalPlayer& player = LocalPlayer::Instance();
    Pen dogPen;
    Pen catPen;
};

// It names the dirty house and waits for the child; its tap leads there, and reaches nothing beneath it.
TEST_P(DirtHint, LeadsToTheDirtyPenItNamesOnlyOnceTapped) {
    game.Tap("HUD/NextDay");
    game.WaitFor("TutorialMessage/Bubble");
    EXPECT_THAT(Thing("TutorialMessage/Message").Find()->GetComponent<Engine::Text>()->GetText(),
                testing::HasSubstr("Cat House"));
    const Engine::Vector3 before = CameraPosition();
    game.RunSeconds(1);
    EXPECT_EQ(CameraPosition(), before) << "the view moved before the message was tapped";
    EXPECT_EQ(OpenPen(), nullptr);
    game.Photograph(fmt::format("dirt hint {}", Shape()));

    game.Tap("TutorialMessage/Bubble");
    game.WaitForMenu("Care");
    EXPECT_EQ(OpenPen(), catPen);
    game.Photograph(fmt::format("dirt hint tapped {}", Shape()));
}

// A tap beside the words that opens a dialog leaves the grounds, and the words about them go with the grounds rather
// than stand over the dialog.
TEST_P(DirtHint, GoesAsADialogOpensOverTheGrounds) {
    game.Tap("HUD/NextDay");
    game.WaitFor("TutorialMessage/Bubble");
    game.Tap("HUD/Quests");
    game.WaitFor("Quests/Close");
    game.RunSeconds(1);
    EXPECT_FALSE(Driver::Shows("TutorialMessage/Bubble"));
    game.Tap("Quests/Close");
    game.WaitForMenu("HUD");
    EXPECT_EQ(OpenPen(), nullptr);
}

// The view glides from the pens just left to the one the message names, and the close-up names its guests once they are
// in view.
TEST_P(DirtHint, ItsPenNamesItsGuestsOnlyOnceTheyAreInView) {
    game.Tap("HUD/NextDay");
    game.WaitFor("TutorialMessage/Bubble");
    game.Tap("TutorialMessage/Bubble");
    const Engine::Transform& closeUp = catPen->GetEnclosure()->Camera()->GetTransform();
    const std::string photograph = fmt::format("dirt hint plate out of view {}", Shape());
    WatchThePlateUntil(
        game, "the view has arrived at the cat pen",
        [&] { return OpenPen() == catPen && glm::distance(CameraPosition(), closeUp.Position()) < 0.01f; }, photograph);
    WatchThePlateUntil(
        game, "the close-up names the guests", [] { return Driver::CanReach("Care/Clean/Plate/Holder/Item"); },
        photograph);
    EXPECT_TRUE(Driver::Shows("Care/Guests"));
}

// The child asks for the night while a fling still carries the view, and taps the message as it springs up.
TEST_P(DirtHint, ATapAsItSpringsUpWhileTheViewGlidesOpensThePenItNames) {
    const Engine::Vector2 middle = Engine::Screen::Size() / 2.0f;
    Testing::Drag(middle, middle + Engine::Vector2(-400, -300), 3);
    Testing::Tap(Driver::PointOf("HUD/NextDay"));
    game.RunFrames(2);
    const Engine::Vector3 gliding = CameraPosition();
    Testing::Tap(Driver::PointOf("TutorialMessage/Bubble"));
    ASSERT_NE(CameraPosition(), gliding) << "the view was still";
    game.WaitForMenu("Care");
    EXPECT_EQ(OpenPen(), catPen);
}

// Finds high on the screen send the message to the foot of the grounds, where it takes its tap as it does at the top.
TEST_P(DirtHint, AtTheFootOfTheGroundsItTakesItsTap) {
    const auto& spawnpoints = GameLogic::World::CollectiblesManager::Instance()->Spawnpoints();
    for (const auto& spawnpoint : spawnpoints) {
        GameLogic::World::CollectiblesManager::SpawnCollectible(player, spawnpoint.Position(), spawnpoint.Rotation(),
                                                                FindAsset<ItemSettings>("coins"), false);
    }
    game.RunFrames(3);
    game.Tap("HUD/NextDay");
    const Thing atTheFoot("TutorialMessage/ClearOfFinds/Bubble");
    game.WaitFor(atTheFoot);
    game.RunSeconds(2);
    game.Photograph(fmt::format("dirt hint at the foot {}", Shape()));
    ASSERT_TRUE(Driver::Shows(atTheFoot)) << "it went before its time";
    Testing::Tap(Driver::PointOf(atTheFoot));
    game.WaitForMenu("Care");
    EXPECT_EQ(OpenPen(), catPen);
}

// Pip stands out of the card, above it and to its left. Wherever the words stand and whenever the child taps, a tap on
// him is the message's own and leads to the pen it names; a tap as the card goes away reaches nothing beneath.
TEST_P(DirtHint, ATapOnPipWhereHeStandsOutOfTheCardLeadsToThePen) {
    const auto& spawnpoints = GameLogic::World::CollectiblesManager::Instance()->Spawnpoints();
    for (const bool atTheFoot : {false, true}) {
        SCOPED_TRACE(atTheFoot ? "at the foot" : "in its usual place");
        auto& camera = *Camera::CameraController::Instance();
        if (atTheFoot) {
            camera.SetCameraState(camera.InitialState());
            for (const auto& spawnpoint : spawnpoints) {
                GameLogic::World::CollectiblesManager::SpawnCollectible(
                    player, spawnpoint.Position(), spawnpoint.Rotation(), FindAsset<ItemSettings>("coins"), false);
            }
        } else {
            player.Record()->SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
            for (const auto& find : std::vector(player.Record()->Collectibles())) player.Collect(find);
            // The open houses low on the screen, clear of the words' usual place.
            camera.FocusPosition(ModelsOf(*Thing("World/Dog").Find()).center, false, 0.5f,
                                 Engine::Vector2(0.5f, 0.15f));
            game.RunSeconds(1);
        }
        game.RunFrames(3);
        for (const float moment : {0.1f, 1.0f, 2.0f, 2.9f}) {
            SCOPED_TRACE(fmt::format("{} s after it showed", moment));
            Testing::Tap(Driver::PointOf("HUD/NextDay"));
            game.RunSeconds(moment);
            const std::vector<Engine::Vector2> aside = PointsOfPipAsideFromTheCard();
            ASSERT_THAT(aside, testing::Not(testing::IsEmpty())) << "Pip stands wholly on the card";
            EXPECT_EQ(Thing("TutorialMessage/ClearOfFinds/Bubble").Find() != nullptr, atTheFoot);
            Testing::Tap(aside[static_cast<std::size_t>(moment) % aside.size()]);
            game.WaitForMenu("Care");
            EXPECT_EQ(OpenPen(), catPen);
            game.Tap("Care/Back");
            game.WaitForMenu("HUD");
        }
        Testing::Tap(Driver::PointOf("HUD/NextDay"));
        game.RunSeconds(2.5f);
        const Engine::Vector2 pip = PointsOfPipAsideFromTheCard().at(0);
        game.RunSeconds(0.6f);
        ASSERT_TRUE(Driver::Shows("TutorialMessage/Bubble")) << "it had gone";
        Testing::Tap(pip);
        game.WaitUntilGone("TutorialMessage/Bubble");
        game.RunSeconds(0.5f);
        EXPECT_EQ(OpenPen(), nullptr);
        EXPECT_TRUE(Driver::CanReach("HUD/NextDay")) << Driver::WhatKeepsFrom("HUD/NextDay");
    }
}

// With the house that it names where its words usually stand, high on the screen, it stands at the foot of the grounds
// and leaves that house and its pens in view.
TEST_P(DirtHint, LeavesTheHouseItNamesInView) {
    player.Record()->SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
    for (const auto& find : std::vector(player.Record()->Collectibles())) player.Collect(find);
    const Engine::SceneObject& house = *Thing("World/Cat").Find();
    const Engine::Vector3 middle = ModelsOf(house).center;
    const float high = 0.8f * static_cast<float>(Engine::Screen::Size().y);
    for (float nearer = 0; nearer < 20 && OnScreen(ModelsOf(house)).Center().y < high; nearer += 0.5f) {
        Camera::CameraController::Instance()->FocusPosition(middle - Engine::Vector3(0, 0, nearer), false);
        game.RunFrames(2);
    }
    ASSERT_GE(OnScreen(ModelsOf(house)).Center().y, high) << "the view brought the house no higher";

    game.Tap("HUD/NextDay");
    game.WaitFor("TutorialMessage/Bubble");
    game.RunSeconds(0.5f);
    game.Photograph(fmt::format("dirt hint over the house {}", Shape()));
    const Engine::Rect words =
        UI::Dialogs::OnScreen(*Engine::RectTransform::Of(&*Thing("TutorialMessage/Bubble").Find()));
    EXPECT_FALSE(words.Overlaps(OnScreen(ModelsOf(house))));
}

// With another open house where its words usually stand, high on the screen, and the one that it names elsewhere, it
// stands at the foot of the grounds and leaves every open house in view.
TEST_P(DirtHint, LeavesTheOtherOpenHousesInView) {
    player.Record()->SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
    for (const auto& find : std::vector(player.Record()->Collectibles())) player.Collect(find);
    player.Record()->Buildings().LoadOrCreateRecord("hamster")->SetUnlocked(true);
    game.RunFrames(3);
    const auto onScreen = [](const char* house) { return OnScreen(ModelsOf(*Thing(house).Find())); };
    const std::vector<const char*> open = {"World/Dog", "World/Cat", "World/Hamster"};
    const auto cardOf = [] {
        return UI::Dialogs::OnScreen(*Engine::RectTransform::Of(&*Thing("TutorialMessage/Bubble").Find()));
    };
    // Where the words would stand in each of their places, from where they stand as they first show.
    game.Tap("HUD/NextDay");
    game.WaitFor("TutorialMessage/Bubble");
    const Engine::Rect card = cardOf();
    const Engine::Transform& shownIn = *Thing("TutorialMessage/Bubble").Find()->GetTransform().Parent();
    const auto cardIn = [&](const char* place) {
        const auto centreOf = [](const Engine::SceneObject& object) {
            return UI::Dialogs::OnScreen(*Engine::RectTransform::Of(&object)).Center();
        };
        return Engine::Rect::FromPositionSize(
            card.Min() + centreOf(*Thing(place).Find()) - centreOf(shownIn.GetSceneObject()), card.Size());
    };
    const Engine::Rect usual = cardIn("TutorialMessage/Place");
    const Engine::Rect atTheFoot = cardIn("TutorialMessage/ClearOfFinds");
    game.WaitUntilGone("TutorialMessage/Bubble");

    // A view with the dog or the hamster house under the usual place of the words and no open house at the foot.
    const Engine::Vector2 window = Engine::Screen::Size();
    const auto clearAtTheFoot = [&] {
        return std::ranges::none_of(open, [&](const char* house) { return onScreen(house).Overlaps(atTheFoot); });
    };
    const char* underTheWords = nullptr;
    for (const char* other : {"World/Dog", "World/Hamster"}) {
        for (const float zoom : {0.5f, 0.25f, 0.75f, 0.0f, 1.0f}) {
            for (const float across : {0.5f, 0.3f, 0.7f}) {
                if (underTheWords) break;
                const Engine::Vector2 spot = usual.PointAt({across, 0.5f});
                Camera::CameraController::Instance()->FocusPosition(ModelsOf(*Thing(other).Find()).center, false, zoom,
                                                                    spot / window);
                game.RunSeconds(0.6f);
                const Engine::Rect covered = Engine::Intersection(usual, onScreen(other));
                if (!covered.IsEmpty() && covered.width * covered.height > 0.2f * usual.width * usual.height &&
                    clearAtTheFoot() && !onScreen("World/Cat").Overlaps(usual)) {
                    underTheWords = other;
                }
            }
        }
    }
    ASSERT_NE(underTheWords, nullptr) << "no view has another house under the words and none at the foot";

    game.Tap("HUD/NextDay");
    game.WaitFor("TutorialMessage/Bubble");
    game.RunSeconds(0.5f);
    game.Photograph(fmt::format("dirt hint over another house {}", Shape()));
    const Engine::Rect words = cardOf();
    for (const char* house : open) EXPECT_FALSE(words.Overlaps(onScreen(house))) << house << " under " << underTheWords;
}

// Wherever the view rests, the words keep their place while they show: they do not jump back and forth as the finds bob
// and the guests stroll, which would take them from under the finger that reaches for them.
TEST_P(DirtHint, ItsWordsStayPutWhileTheViewRests) {
    for (const auto& spawnpoint : GameLogic::World::CollectiblesManager::Instance()->Spawnpoints()) {
        GameLogic::World::CollectiblesManager::SpawnCollectible(player, spawnpoint.Position(), spawnpoint.Rotation(),
                                                                FindAsset<ItemSettings>("coins"), false);
    }
    const Engine::Vector3 dog = ModelsOf(*Thing("World/Dog").Find()).center;
    const Engine::Vector3 cat = ModelsOf(*Thing("World/Cat").Find()).center;
    for (float along = -0.5f; along <= 1.5f; along += 0.1f) {
        for (const float zoom : {0.0f, 0.5f, 1.0f}) {
            SCOPED_TRACE(fmt::format("{:.1f} of the way from the dogs to the cats, zoomed {}", along, zoom));
            Camera::CameraController::Instance()->FocusPosition(dog + (cat - dog) * along, false, zoom);
            // Until the view has come back within its bounds.
            game.RunSeconds(1);
            Testing::Tap(Driver::PointOf("HUD/NextDay"));
            const Engine::Transform* shownIn = nullptr;
            for (float shown = 0; shown < 2.9f; shown += Testing::TestApplication::FrameTime) {
                game.RunFrames(1);
                const auto words = Thing("TutorialMessage/Bubble").Find();
                if (!words) continue;
                const Engine::Transform* place = words->GetTransform().Parent().Get();
                if (!shownIn) shownIn = place;
                ASSERT_EQ(place, shownIn) << "the words moved after " << shown << " s";
            }
            game.WaitUntilGone("TutorialMessage/Bubble");
        }
    }
}

// Nor do they go back to their usual place as a finger comes to point on the grounds, which keeps them from the foot.
TEST_P(DirtHint, ItsWordsStayPutAsAFingerComesToPoint) {
    auto& camera = *Camera::CameraController::Instance();
    camera.SetCameraState(camera.InitialState());
    for (const auto& spawnpoint : GameLogic::World::CollectiblesManager::Instance()->Spawnpoints()) {
        GameLogic::World::CollectiblesManager::SpawnCollectible(player, spawnpoint.Position(), spawnpoint.Rotation(),
                                                                FindAsset<ItemSettings>("coins"), false);
    }
    game.RunFrames(3);
    Testing::Tap(Driver::PointOf("HUD/NextDay"));
    game.WaitFor("TutorialMessage/Bubble");
    ASSERT_TRUE(Thing("TutorialMessage/ClearOfFinds/Bubble").Find()) << "the words are not at the foot";
    UI::Dialogs::UITutorialFinger::Instance()->Show(Thing("World/Dog/Left").Find(), 0, 10);
    game.RunSeconds(0.5f);
    EXPECT_TRUE(Thing("TutorialMessage/ClearOfFinds/Bubble").Find()) << "the words went back to their usual place";
}

INSTANTIATE_TEST_SUITE_P(Shapes, DirtHint, testing::Values(ScreenSize{1024, 768}, ScreenSize{720, 1280}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

// A game taught as a new player is, in German on a tall screen, past its first day.
class DirtHintDuringALesson : public testing::Test {
protected:
    void SetUp() override {
        Start();
        game->FollowTutorial();
        Keeper(*game).ReturnToDisplay();
    }

    void TearDown() override { EXPECT_THAT(game->TakeWarnings(), testing::IsEmpty()); }

    // Ends the running game without a word and starts it again from what is on the disk.
    void Start() {
        if (game) TearDown();
        game.reset();
        game.emplace(
            Engine::ApplicationSettings{
                .dataFolder = store.Path(), .systemLanguage = "German", .printedLevel = std::nullopt},
            720, 1280);
        game->Tap("MainMenu/Play");
        game->WaitUntilGone("MainMenu");
    }

    void WaitForState(std::string_view state) {
        game->WaitUntil(state, [&] { return Driver::TutorialState() == state; });
    }

    static PlayerRecord& Record() { return *LocalPlayer::Instance().Record(); }

    static Pen FirstPenIn(const std::string& house) {
        return Record().Buildings().LoadOrCreateRecord(house)->FindFirst(
            [](const Pen& pen) { return !pen->IsEmpty(); });
    }

    // A pen that has a guest yet, as stays end by their own count of days, and the house's name as Pip says it.
    static std::pair<Pen, std::string_view> OccupiedPen() {
        for (const auto& [house, name] : {std::pair{"cat", "Katzenhaus"}, std::pair{"dog", "Hundehaus"}}) {
            if (const Pen pen = FirstPenIn(house)) return {pen, name};
        }
        return {};
    }

    // Every chore of the day done, but the sweeping of that pen.
    static void LeaveOnlyDirty(const Pen& dirty) {
        std::vector<Pen> pens;
        Record().Buildings().FindAllEnclosures(pens, [](const Pen&) { return true; });
        for (const Pen& pen : pens) {
            pen->SetDirty(pen == dirty);
            pen->SetFoodBowlState(BowlState::Filled);
            pen->SetWaterBowlState(BowlState::Filled);
        }
    }

    // Next day, as the child taps it during a lesson: Pip names the dirty house, nothing moves until the child taps
    // the message, and the tap opens that pen.
    void ExpectTheHintToLeadTo(const Pen& dirty, std::string_view house, std::string_view during) {
        SCOPED_TRACE(during);
        LeaveOnlyDirty(dirty);
        const Engine::Vector3 before = CameraPosition();
        Testing::Tap(Driver::PointOf("HUD/NextDay"));
        for (const float seconds : {0.2f, 1.5f}) {
            game->RunSeconds(seconds);
            ASSERT_TRUE(Driver::Shows("TutorialMessage/Message"));
            EXPECT_THAT(Thing("TutorialMessage/Message").Find()->GetComponent<Engine::Text>()->GetText(),
                        testing::HasSubstr(house));
            EXPECT_LT(glm::distance(CameraPosition(), before), 0.001f)
                << "the view moved before the message was tapped";
        }
        game->Photograph(fmt::format("dirt hint during {}", during));
        Testing::Tap(Driver::PointOf("TutorialMessage/Bubble"));
        game->WaitForMenu("Care");
        EXPECT_EQ(OpenPen(), dirty);
        game->Tap("Care/Back");
        game->WaitForMenu("HUD");
    }

    Testing::TemporaryFolder store;
    std::optional<Driver> game;
};

// The lessons of the grounds go quiet while Pip's message names what is left, rather than say their farewell over it,
// and come back once it is gone; also after a restart.
TEST_F(DirtHintDuringALesson, LeadsToTheDirtyPenDuringEachLessonOnTheGrounds) {
    // Pip tells of the Cat House, and its words stand alone before the view glides there.
    const int price = Record().Buildings().LoadOrCreateRecord("cat")->Settings()->UnlockCosts();
    LocalPlayer::Instance().AddCredits(price, true);
    WaitForState("Say how to show a new house");
    ExpectTheHintToLeadTo(FirstPenIn("dog"), "Hundehaus", "the words of the new house");
    WaitForState("Show how to show a new house");
    game->Tap("World/Cat/Left");
    WaitForState("Show how to open the house");
    ASSERT_TRUE(game->WaitForLesson());
    game->DoLesson();
    Keeper keeper(*game);
    keeper.ReturnToDisplay();
    ASSERT_TRUE(FirstPenIn("cat"));
    LeaveOnlyDirty(nullptr);
    keeper.EndDay();

    // Left unread, the message goes by itself, and the lesson comes back.
    WaitForState("Show how to spin the wheel");
    const auto [pen, house] = OccupiedPen();
    ASSERT_TRUE(pen);
    LeaveOnlyDirty(pen);
    Testing::Tap(Driver::PointOf("HUD/NextDay"));
    game->WaitFor("TutorialMessage/Bubble");
    game->WaitUntilGone("TutorialMessage/Bubble");
    WaitForState("Show how to spin the wheel");
    ExpectTheHintToLeadTo(pen, house, "the wheel's lesson");
    Start();
    WaitForState("Show how to look round the grounds");
    const auto [penAfterRestart, houseAfterRestart] = OccupiedPen();
    ExpectTheHintToLeadTo(penAfterRestart, houseAfterRestart, "the grounds' lesson after a restart");
}

}  // namespace
}  // namespace Nestwell
