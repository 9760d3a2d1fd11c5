#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/model/assets.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/missions/mission_record.hpp"
#include "game/model/player/local_player.hpp"
#include "tests/support/driver.hpp"

namespace Nestwell {
namespace {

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
            MissionManager::StartMission(player, pen, FindAsset<MissionSettings>("siblings"));
            game.Tap("Offer/Accept");
            game.WaitUntilGone("Offer");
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

// Two dialogs in a row: the second must not open with the words, faces or coins of the first.
TEST_F(DayFlow, EachGoingHomeDialogOpensWithItsOwnGuestAndNoCoinsYet) {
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

}  // namespace
}  // namespace Nestwell
