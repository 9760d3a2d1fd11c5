#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/model/assets.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/missions/mission_record.hpp"
#include "game/model/player/local_player.hpp"
#include "game/screens/messages/floating_messages.hpp"
#include "game/screens/messages/ui_canvas.hpp"
#include "tests/app/moving_in.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/offscreen.hpp"

namespace Nestwell {
namespace {

using Engine::Vector3;
using Testing::Thing;

class DayFlow : public testing::Test {
protected:
    DayFlow() : game({}, 1024, 768, Testing::Driver::WithoutTutorial()) {}

    void SetUp() override {
        game.Tap("MainMenu/Play");
        game.WaitFor("HUD/NextDay");
    }

    void TearDown() override { EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty()); }

    // Both pens of the kennel take a guest whose stay ends tonight.
    void TwoGuestsGoHomeTonight() {
        const auto kennel = player.Record()->Buildings().LoadOrCreateRecord("dog");
        kennel->SetUnlocked(true);
        game.RunFrames(3);
        player.AddCredits(100000, true);
        player.UpgradeBuilding(kennel, kennel->GetUpgradeState(1, true));
        game.RunFrames(3);
        kennel->ForEachEnclosure([&](const auto& pen) {
            WelcomeGuests(game, pen);
            pen->SetDirty(false);
            pen->SetFoodBowlState(BowlState::Filled);
            pen->SetWaterBowlState(BowlState::Filled);
        });
        for (const auto& stay : player.Record()->Missions()) stay->SetCurrentDay(stay->Duration());
    }

    static std::string TextOf(const Thing& label) { return label.Find()->GetComponent<Engine::Text>()->GetText(); }

    Testing::Driver game;
    LocalPlayer& player = LocalPlayer::Instance();
};

// Two dialogs in a row: the second must not open with the words, faces or coins of the first, nor under the first's
// coins on their way.
TEST_F(DayFlow, EachGoingHomeDialogOpensWithItsOwnGuestAndNoCoinsYet) {
    const auto isAnyCoinFlying = [] {
        return !UI::UICanvas::Instance()->GetComponentsInChildren<UI::Shared::UIItemCollectMessage>().empty();
    };
    TwoGuestsGoHomeTonight();
    const std::vector stays(player.Record()->Missions().begin(), player.Record()->Missions().end());
    game.Tap("HUD/NextDay");

    std::vector<std::string> firstWords;
    for (bool wasShown = false; firstWords.size() < 2 || wasShown;) {
        game.RunFrames(1);
        const bool isShown = Testing::Driver::Shows("Payout");
        if (isShown && !wasShown) {
            firstWords.push_back(TextOf("Payout/Words"));
            EXPECT_EQ(TextOf("Payout/Coins/Label"), "0");
            EXPECT_FALSE(isAnyCoinFlying()) << firstWords.size();
        }
        if (Testing::Driver::CanReach("Payout/Collect")) game.Tap("Payout/Collect");
        wasShown = isShown;
    }
    std::vector<std::string> debriefings;
    for (const auto& stay : stays) debriefings.push_back(stay->GetLocalizedDebriefing());
    EXPECT_THAT(firstWords, testing::UnorderedElementsAreArray(debriefings));
}

// The morning shows the new number, and nobody sees it change.
TEST_F(DayFlow, TheDayNumberChangesBehindTheNight) {
    game.Tap("HUD/NextDay");
    std::vector<float> nightAtChange;
    for (std::string shown = TextOf("HUD/Day/Label"); Testing::Driver::Shows("Night"); game.RunFrames(1)) {
        const float night = Thing("Night").Find()->GetComponent<Engine::CanvasGroup>()->Alpha();
        if (TextOf("HUD/Day/Label") != std::exchange(shown, TextOf("HUD/Day/Label"))) nightAtChange.push_back(night);
    }
    EXPECT_EQ(TextOf("HUD/Day/Label"), "2");
    EXPECT_THAT(nightAtChange, testing::ElementsAre(1));
}

// The mean brightness of a row of pixels, counted from the top.
float BrightnessOfRow(const Engine::Picture& picture, int fromTop) {
    float sum = 0;
    for (int x = 0; x < picture.Width(); ++x) {
        const Engine::Color32 pixel = picture.At(x, picture.Height() - 1 - fromTop);
        sum += pixel.r + pixel.g + pixel.b;
    }
    return sum / (3.0f * picture.Width());
}

// Upright, the painting leaves the sky above it to another graphic. Half faded in, the night must darken the world
// evenly across the painting's top edge, which it would not if the sky's shade lay under the painting too.
TEST(NightUpright, FadesInWithoutASeamAtThePaintingsTop) {
    Testing::Driver game({}, 720, 1280, Testing::Driver::WithoutTutorial());
    const Testing::Offscreen screen(720, 1280);
    game.Tap("MainMenu/Play");
    game.WaitFor("HUD/NextDay");
    game.Tap("HUD/NextDay");
    game.WaitUntil("the night is half faded in", [] {
        const auto night = Thing("Night").Find();
        return night && night->GetComponent<Engine::CanvasGroup>()->Alpha() >= 0.5f;
    });
    const Engine::Handle<Engine::SceneObject> painting = Thing("Night/Cover").Find();
    const auto camera = painting->GetComponentInParent<Engine::Canvas>()->WorldCamera();
    const Vector3 topLeft = camera->WorldToScreenPoint(Engine::RectTransform::Of(&*painting)->WorldCorners()[1]);
    const int top = Engine::Screen::Height() - static_cast<int>(topLeft.y);
    const Engine::Picture picture = screen.Capture();
    EXPECT_NEAR(BrightnessOfRow(picture, top - 4), BrightnessOfRow(picture, top + 4), 12) << "at row " << top;
    EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace Nestwell
