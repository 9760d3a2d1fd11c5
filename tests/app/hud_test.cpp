#include <map>
#include <tuple>

#include "engine/input/screen.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/model/items/item_record.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/buildings/furniture.hpp"
#include "game/world/buildings/interactable_object.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "game/world/camera/world_bounds.hpp"
#include "tests/app/moving_in.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/test_input.hpp"

namespace Nestwell {
namespace {

using Testing::Driver;
using Testing::Thing;

// A child taps a button as soon as it shows: from the frame that it can be seen, it must take the tap.
class FirstTap : public testing::Test {
protected:
    explicit FirstTap(int width = 1280, int height = 720, std::string language = "English")
        : game({.systemLanguage = std::move(language)}, width, height, Driver::WithoutTutorial()) {}

    void SetUp() override { pen = PlayWithTwoDogsStaying(game); }

    void TearDown() override { EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty()); }

    void Visit() {
        game.PanTo(pen->GetEnclosure()->GetSceneObject());
        game.Tap(pen->GetEnclosure()->GetSceneObject());
        game.WaitForMenu("Care");
        game.WaitUntil("the view has come to the pen",
                       [] { return !Camera::CameraController::Instance()->MovesByItself(); });
    }

    // Runs until each button shows, and says which of them could be seen before they took a tap.
    std::vector<std::string> SeenButDeaf(const std::vector<Thing>& buttons) {
        std::vector<std::string> deaf;
        for (float waited = 0; waited < Driver::Patience; waited += Driver::FrameTime) {
            game.RunFrames(1);
            bool allShow = true;
            for (const Thing& button : buttons) {
                const bool isSeen = Driver::Shows(button) && IsOnScreen(Driver::PointOf(button));
                allShow = allShow && isSeen;
                const bool isDeaf = isSeen && Driver::WhatKeepsFrom(button) == "it is not interactable";
                if (isDeaf && std::ranges::find(deaf, button.Path()) == deaf.end()) deaf.push_back(button.Path());
            }
            if (allShow) return deaf;
        }
        ADD_FAILURE() << "The buttons do not all show.";
        return deaf;
    }

    static bool IsOnScreen(Engine::Vector2 point) {
        return Engine::Rect::FromPositionSize({}, Engine::Screen::Size()).Contains(point);
    }

    bool MessageComesWithin(float seconds) {
        for (float waited = 0; waited < seconds; waited += Driver::FrameTime) {
            if (Driver::Shows("TutorialMessage/Bubble")) return true;
            game.RunFrames(1);
        }
        return false;
    }

    void TapAsSoonAsItShows(const Thing& button) {
        game.WaitUntil("it shows", [&] { return Driver::Shows(button) && IsOnScreen(Driver::PointOf(button)); });
        Testing::Tap(Driver::PointOf(button));
    }

    Driver game;
    std::shared_ptr<EnclosureRecord> pen;
};

const std::vector<Thing> DisplayButtons = {"HUD/Home", "HUD/Quests", "HUD/Wheel", "HUD/NextDay"};

TEST_F(FirstTap, TheDisplayTakesTapsFromTheFrameItShows) {
    Visit();
    game.Tap("Care/Back");
    EXPECT_THAT(SeenButDeaf(DisplayButtons), testing::IsEmpty());

    game.Tap("HUD/Quests");
    game.Tap("Quests/Close");
    EXPECT_THAT(SeenButDeaf(DisplayButtons), testing::IsEmpty());
}

// The display takes no taps while it slides in, which is no lock that it should look as if it had.
TEST_F(FirstTap, TheDisplaySlidesInLookingAsItWorks) {
    Visit();
    game.Tap("Care/Back");
    for (float waited = 0; waited < 2; waited += Driver::FrameTime) {
        game.RunFrames(1);
        for (const Thing& button : DisplayButtons) {
            if (!Driver::Shows(button)) continue;
            const float fade = button.Find()->GetComponentInChildren<Engine::Graphic>()->Fade();
            EXPECT_GT(fade, 0.99f) << button.Path() << " after " << waited << " s";
        }
    }
}

TEST_F(FirstTap, TheCareScreenTakesTapsFromTheFrameItShows) {
    Visit();
    game.Drag("Care/Pet/Item", pen->GetAnimal(0)->GetAnimalController()->AnimalAgent()->GetSceneObject());
    game.Tap("Progress/Back");
    EXPECT_THAT(SeenButDeaf({"Care/Back", "Care/Upgrade", "Care/Quests"}), testing::IsEmpty());
}

// One of the two guests plays, and the line says so rather than speak to one guest.
TEST_F(FirstTap, TheToysLineSpeaksToBothGuestsOfThePen) {
    Visit();
    game.Tap(pen->GetEnclosure()->InteractableObjects().at(0)->GetSceneObject());
    game.WaitFor("Progress/Back");
    EXPECT_EQ(Thing("Toy/Hint/Label").Find()->GetComponent<Engine::Text>()->GetText(),
              "Watch one of your guests play!");
}

// Fed and clean, the guests are healthy but still sad: the line says what makes them happy, once at every visit.
TEST_F(FirstTap, TheCareScreenExplainsASadFaceOnceAtEveryVisit) {
    pen->SetFoodBowlState(BowlState::Filled);
    pen->SetWaterBowlState(BowlState::Filled);
    pen->SetDirty(false);
    const auto says = [this] {
        game.RunSeconds(0.5f);
        const auto line = Thing("Care/Say/Label").Find();
        return line ? line->GetComponent<Engine::Text>()->GetText() : "";
    };
    Visit();
    EXPECT_EQ(says(), "Fed and clean keeps your guests healthy, but treats, cuddles and pampering make them happy!");
    game.RunSeconds(7);
    EXPECT_EQ(says(), "") << "twice in one visit";
    game.Tap("Care/Back");
    game.WaitForMenu("HUD");
    Visit();
    EXPECT_EQ(says(), "Fed and clean keeps your guests healthy, but treats, cuddles and pampering make them happy!")
        << "at the next visit";
}

// The child asks why as the last of food, water and cleaning is done and the face stays sad: the line answers then too.
// Here the face is the saddest one, which a foundling comes in with.
TEST_F(FirstTap, TheCareScreenExplainsASadFaceAsTheLastChoreLeavesItSad) {
    for (const auto& guest : pen->Guests()) {
        while (guest->AddRemoveSatisfaction(-1)) {
        }
    }
    ASSERT_EQ(pen->GetAverageSatisfaction(), 1);
    pen->SetFoodBowlState(BowlState::Filled);
    pen->SetWaterBowlState(BowlState::Empty);
    pen->SetDirty(true);
    const auto says = [this] {
        game.RunSeconds(0.5f);
        const auto line = Thing("Care/Say/Label").Find();
        return line ? line->GetComponent<Engine::Text>()->GetText() : "";
    };
    Visit();
    EXPECT_EQ(says(), "");
    game.Drag("Care/Water/Item", pen->GetEnclosure()->WaterBowl()->GetSceneObject());
    EXPECT_EQ(says(), "") << "while the pen is dirty";
    game.Drag("Care/Clean/Item", pen->GetEnclosure()->Dirt());
    EXPECT_EQ(says(), "Fed and clean keeps your guests healthy, but treats, cuddles and pampering make them happy!");
    game.RunSeconds(4);
    EXPECT_TRUE(Thing("Care/Say/Label").Find()) << "gone before a child has read it out";
    game.RunSeconds(3);
    EXPECT_FALSE(Thing("Care/Say/Label").Find());
    game.Tap("Care/Back");
    game.WaitForMenu("HUD");
    Visit();
    EXPECT_EQ(says(), "Fed and clean keeps your guests healthy, but treats, cuddles and pampering make them happy!")
        << "at the next visit, while the face stays sad";
}

// Whichever chore is done last, and whatever is over the screen as it is done, the line comes: once Pip's words or
// the window are gone, then.
enum class Cover { None, PipSpeaks, AWindow };

class LastChore : public FirstTap, public testing::WithParamInterface<std::tuple<const char*, Cover>> {};

TEST_P(LastChore, LeavesTheSadFaceExplained) {
    const auto [chore, cover] = GetParam();
    const std::string last = chore;
    pen->SetFoodBowlState(last == "Food" ? BowlState::Empty : BowlState::Filled);
    pen->SetWaterBowlState(last == "Water" ? BowlState::Empty : BowlState::Filled);
    pen->SetDirty(last == "Clean");
    LocalPlayer::Instance().AddItem(std::make_shared<ItemRecord>(FindAsset<ItemSettings>("food-dog")));
    const auto says = [this] {
        const auto line = Thing("Care/Say/Label").Find();
        return line ? line->GetComponent<Engine::Text>()->GetText() : "";
    };
    Visit();
    game.RunSeconds(0.5f);
    ASSERT_EQ(says(), "");
    if (cover == Cover::PipSpeaks) {
        UI::Dialogs::UITutorialMessage::Instance()->Show("Tutorial.Hello", true, 1.5f, false, false);
        game.WaitFor("TutorialMessage/Bubble");
    }
    const Enclosure& place = *pen->GetEnclosure();
    const std::map<std::string, Engine::Handle<Engine::SceneObject>> targets{
        {"Food", place.FoodBowl()->GetSceneObject()},
        {"Water", place.WaterBowl()->GetSceneObject()},
        {"Clean", place.Dirt()}};
    game.Drag("Care/" + last + "/Item", targets.at(last));
    if (cover == Cover::AWindow) {
        game.Tap("Care/Upgrade");
        game.WaitFor("Dialogs/Upgrade/Close");
        game.RunSeconds(3);
        EXPECT_EQ(says(), "") << "under the window";
        game.Tap("Dialogs/Upgrade/Close");
    }
    std::string said;
    for (float waited = 0; waited < 4 && said.empty(); waited += Driver::FrameTime) {
        game.RunFrames(1);
        said = says();
        if (!said.empty()) {
            EXPECT_FALSE(Driver::Shows("TutorialMessage/Bubble")) << "over Pip's words";
        }
    }
    EXPECT_EQ(said, "Fed and clean keeps your guests healthy, but treats, cuddles and pampering make them happy!");
}

std::string LastChoreName(const testing::TestParamInfo<LastChore::ParamType>& info) {
    const std::map<Cover, std::string> covers{
        {Cover::None, ""}, {Cover::PipSpeaks, "WhilePipSpeaks"}, {Cover::AWindow, "UnderAWindow"}};
    return std::get<0>(info.param) + covers.at(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, LastChore,
                         testing::Combine(testing::Values("Food", "Water", "Clean"),
                                          testing::Values(Cover::None, Cover::PipSpeaks, Cover::AWindow)),
                         LastChoreName);

TEST_F(FirstTap, NextDayAnswersTheTapThatMeetsItAsThePenIsLeft) {
    Visit();
    game.Tap("Care/Back");
    TapAsSoonAsItShows("HUD/NextDay");
    EXPECT_TRUE(MessageComesWithin(2 * Driver::FrameTime));
}

// A turned screen is drawn for its new shape from its first frame: the display's buttons, the care screen's tray and
// the camera stand where they then stay, and the camera sees no farther than the grounds from the first.
class TurnedScreen : public FirstTap {
protected:
    TurnedScreen() : FirstTap(1024, 768) {}

    void ExpectRightFromTheFirstFrame(const std::vector<Thing>& parts) {
        const auto places = [&] {
            std::vector<glm::ivec2> at;
            for (const Thing& part : parts) at.emplace_back(glm::round(Driver::PointOf(part)));
            return at;
        };
        const auto& camera = *Engine::Camera::Main();
        for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1024, 768}}) {
            Engine::Screen::SetSize(width, height);
            game.RunFrames(1);
            const std::vector<glm::ivec2> first = places();
            const Engine::Vector3 firstCamera = camera.GetTransform().Position();
            const Engine::Vector3 beyond = Camera::CameraController::CheckBounds(
                camera, GameLogic::World::WorldBounds::Instance()->LocalBounds(), Engine::Vector2());
            EXPECT_LT(Engine::Magnitude(beyond), 0.01f) << width << "x" << height;
            game.RunSeconds(2);
            EXPECT_EQ(first, places()) << width << "x" << height;
            EXPECT_LT(Engine::Distance(firstCamera, camera.GetTransform().Position()), 0.01f) << width << "x" << height;
        }
    }
};

TEST_F(TurnedScreen, TheGroundsAndTheCareScreenAreRightFromTheFirstFrame) {
    // In the far corner, where the bounds hold the view, and a tall view must be pushed back at once.
    Camera::CameraController::Instance()->FocusPosition({60, 0, 60}, false);
    game.RunSeconds(2);
    ExpectRightFromTheFirstFrame(DisplayButtons);

    Visit();
    game.RunSeconds(1);
    ExpectRightFromTheFirstFrame({"Care/Food", "Care/Treat", "Care/Pet", "Care/Groom", "Care/Back"});
}

// The screen's width, height and language.
class CameraMovingByItself : public FirstTap, public testing::WithParamInterface<std::tuple<int, int, const char*>> {
protected:
    CameraMovingByItself() : FirstTap(std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam())) {}
};

// As a lesson may move the camera just as a finger comes down on a pen: whatever the move brings under the finger, the
// tap opens nothing, and once the camera is still the pen opens.
TEST_P(CameraMovingByItself, LetsNoTapReachTheWorld) {
    auto& camera = *Camera::CameraController::Instance();
    const Engine::Handle<Engine::SceneObject> penObject = pen->GetEnclosure()->GetSceneObject();
    game.PanTo(penObject);
    const Engine::Vector2 aim = Driver::PointOf(penObject);
    for (const Engine::Vector3& away : {Engine::Vector3(12, 0, 0), Engine::Vector3(0, 0, 10)}) {
        camera.FocusPosition(penObject->GetTransform().Position() + away, true);
        for (int taps = 0; camera.MovesByItself() && taps < 100; ++taps) {
            Testing::Tap(aim);
            EXPECT_FALSE(Driver::Shows("Care/Back") || Driver::Shows("Unlock/Buy")) << "after " << taps << " taps";
        }
        game.RunSeconds(1);
        game.Photograph(fmt::format("camera-moved-{}-{}x{}-{}", away.x > 0 ? "aside" : "up", Engine::Screen::Width(),
                                    Engine::Screen::Height(), std::get<2>(GetParam())));
        EXPECT_FALSE(Driver::Shows("Care/Back") || Driver::Shows("Unlock/Buy"));
        if (Driver::Shows("Unlock/Close")) game.Tap("Unlock/Close");
        camera.FocusPosition(penObject->GetTransform().Position(), false);
    }
    Visit();
}

INSTANTIATE_TEST_SUITE_P(, CameraMovingByItself,
                         testing::Values(std::tuple{1024, 768, "English"}, std::tuple{720, 1280, "German"}),
                         [](const auto& test) {
                             return fmt::format("{}x{}{}", std::get<0>(test.param), std::get<1>(test.param),
                                                std::get<2>(test.param));
                         });

}  // namespace
}  // namespace Nestwell
