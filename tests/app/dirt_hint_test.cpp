#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "game/model/assets.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/player/local_player.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/collectibles/collectibles_manager.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "tests/app/keeper.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/test_input.hpp"

namespace Nestwell {
namespace {

using Testing::Driver;
using Testing::Thing;
using Pen = std::shared_ptr<EnclosureRecord>;
using ScreenSize = std::pair<int, int>;

// The day is over but for the cat pen, which is still dirty; the child has just done the dog pen and left it.
class DirtHint : public testing::TestWithParam<ScreenSize> {
protected:
    DirtHint() : game({}, GetParam().first, GetParam().second, Driver::WithoutTutorial()) {}

    void SetUp() override {
        game.Tap("MainMenu/Play");
        game.WaitFor("HUD/NextDay");
        dogPen = TakeGuestInto("dog");
        catPen = TakeGuestInto("cat");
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

    Pen TakeGuestInto(const std::string& house) {
        const auto building = player.Record()->Buildings().LoadOrCreateRecord(house);
        building->SetUnlocked(true);
        game.RunFrames(3);
        const Pen pen = building->FindFirst([](const auto& each) { return each->IsUnlocked(); });
        MissionManager::StartMission(player, pen, FindAsset<MissionSettings>("siblings"));
        game.Tap("Offer/Accept");
        game.WaitUntilGone("Offer");
        return pen;
    }

    static Pen OpenPen() {
        const auto current = GameLogic::Minigames::MinigameRuntimeManager::Current();
        const auto controller = current && current->IsRunning() ? current->TargetAs<EnclosureController>() : nullptr;
        return controller ? controller->Record() : nullptr;
    }

    static Engine::Vector3 CameraPosition() { return Engine::Camera::Main()->GetTransform().Position(); }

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

INSTANTIATE_TEST_SUITE_P(Shapes, DirtHint, testing::Values(ScreenSize{1024, 768}, ScreenSize{720, 1280}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace Nestwell
