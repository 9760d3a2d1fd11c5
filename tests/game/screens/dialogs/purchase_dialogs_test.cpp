/*
 * Plays the shop, unlock and upgrade dialogs through simulated taps and checks what a purchase
 * costs, what it yields and how the price button looks. A test builds its DialogGame first, sets
 * the credits on the game's record, opens a dialog and taps parts of it by their scene paths. The
 * results are then read from three places: the live record, the record that LocalPlayer loads, and
 * the scene itself. Prices come from the settings and the credits are set relative to them, so the
 * tests hold when a price changes. One test also compares the game's files before, during and
 * after a purchase.
 */
#include "engine/input/screen.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/image.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"
#include "game/model/items/item_record.hpp"
#include "game/screens/dialogs/building_dialogs.hpp"
#include "game/screens/dialogs/shop_dialog.hpp"
#include "game/world/buildings/building_settings.hpp"
#include "game/world/upgrades/building_statemachine.hpp"
#include "tests/game/screens/dialogs/dialog_game.hpp"
#include "tests/support/game_on_disk.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

using Testing::DialogGame;
using testing::ElementsAre;

// Greyness is read from the sprite and not from a state of the button, so this relies on a second
// load of the path giving a sprite that equals the one on the button.
bool IsGrey(const Testing::Thing& button) {
    const auto grey = Engine::Service<Engine::Content>().Load<Engine::Sprite>("pictures/ui/button_grey.png");
    return DialogGame::The<Engine::Image>(button).GetSprite() == grey;
}

// What each card shows at its foot.
std::vector<std::string> Cards() {
    std::vector<std::string> marks;
    for (const auto& card : UIUpgradeDialog::Instance()->GetComponentsInChildren<UIUpgradeItem>()) {
        // The entry is added before the parts are looked at, so a card with nothing active still
        // gives an empty string and the marks stay in step with the cards.
        std::string& mark = marks.emplace_back();
        // The names of all active parts are joined, so a card that wrongly showed two at once
        // would read "BuiltBuy" and match none of the expected marks.
        for (const auto* part : card->UpgradeButton()->Parent()->Children()) {
            if (part->IsActiveSelf() && part->Name() != "Price") mark += part->Name();
        }
    }
    return marks;
}

TEST(ShopDialog, SellsStacksWhileTheCreditsLastAndStaysOpen) {
    DialogGame game;
    const auto food = FindAsset<ItemSettings>("food-dog");
    // Enough for two stacks with one coin left over: at a price of 10, the credits go 21, 11, 1,
    // and the third tap must change nothing. This needs a price above 1.
    game.Record().SetCredits(2 * food->Price() + 1);
    UIShopDialog::Instance()->Show(food);
    for (int tap = 0; tap < 3; ++tap) game.Tap("Shop/Buy");

    const auto saved = LocalPlayer::LoadRecord();
    EXPECT_EQ(saved->Credits(), 1);
    EXPECT_EQ(saved->Items().CountAll([](const auto&) { return true; }), 2 * food->Count());
    // The price looks out of reach as soon as the coins no longer reach it, and within reach again once a find or a
    // reward brings enough while the dialog is open.
    EXPECT_TRUE(IsGrey("Shop/Buy"));
    // The 1 coin left plus price - 1 makes exactly the price, so this checks that the button
    // recovers at equality and not one coin later.
    game.Record().AddCredits(food->Price() - 1, true);
    EXPECT_FALSE(IsGrey("Shop/Buy"));
    game.Record().SetCredits(1);
    // Taken before the dialog closes and compared after it shows the same food again: a second
    // Show must not resize the picture further.
    const Engine::Vector2 pictureSize = game.The<Engine::RectTransform>("Shop/Picture/Image").Size();
    game.TapOutside();
    game.WaitUntilGone("Shop");

    UIShopDialog::Instance()->Show(food);
    game.WaitFor("Shop/Buy");
    // The credits last changed before this Show, so the dialog must work out the grey look on
    // opening and not only when the credits change.
    EXPECT_TRUE(IsGrey("Shop/Buy"));
    EXPECT_EQ(game.The<Engine::RectTransform>("Shop/Picture/Image").Size(), pictureSize);
    game.PressBackKey();
    game.WaitUntilGone("Shop");
}

TEST(UnlockDialog, UnlocksOnlyForTheFullPrice) {
    DialogGame game;
    const auto cattery = game.Building("cat");
    const int price = cattery->Settings()->UnlockCosts();
    game.Record().SetCredits(price - 1);
    // The spot has to be in view to be tapped. The second tap on it, further down, relies on the
    // view staying where this leaves it.
    game.PanTo("World/Cat/Left");
    game.Tap("World/Cat/Left");
    // One coin short. The grey button still gets the tap, which must leave the building locked and
    // the dialog open for the checks that follow.
    game.Tap("Unlock/Buy");
    EXPECT_TRUE(IsGrey("Unlock/Buy"));
    EXPECT_FALSE(cattery->IsUnlocked());
    game.Record().AddCredits(1, true);
    EXPECT_FALSE(IsGrey("Unlock/Buy"));
    game.Record().SetCredits(price - 1);
    EXPECT_TRUE(IsGrey("Unlock/Buy"));
    game.Tap("Unlock/Close");
    // Unbought, it waits for no house and holds no taps on the grounds.
    game.RunSeconds(0.6f);
    EXPECT_FALSE(DialogGame::Shows("Unlock"));

    // Exactly the price, so that the loaded record must show 0 credits next to the unlocked
    // building.
    game.Record().SetCredits(price);
    game.Tap("World/Cat/Left");
    game.Tap("Unlock/Buy");
    // The house is seen to rise and stand before the offer of its first guests comes.
    const auto& house = game.The<Engine::Transform>("World/Cat/House");
    // A local scale of 1 is the house at its full size. The quarter second after it must still be
    // free of the offer, which is then awaited.
    game.WaitUntil("the house has risen", [&] { return house.LocalScale() == Engine::Vector3(1); });
    game.RunSeconds(0.25f);
    EXPECT_FALSE(DialogGame::Shows("Offer"));
    game.WaitFor("Offer/Accept");
    game.WaitUntilGone("Unlock");
    const auto saved = LocalPlayer::LoadRecord();
    EXPECT_EQ(saved->Credits(), 0);
    EXPECT_TRUE(saved->Buildings().LoadOrCreateRecord("cat")->IsUnlocked());
}

// Listens to the preference changes that a purchase causes. At each of them the files must still
// be as they were before the tap, and once the tap returns they must differ. If the price and the
// goods were written one after the other, the second change would find the files already altered.
TEST(Purchases, NeverLeaveThePriceOnDiskWithoutTheGoods) {
    using Kavo::Platform::PreferenceStoreManager;
    const Testing::TemporaryFolder folder;
    DialogGame game({.dataFolder = folder.Path()});
    game.Record().SetCredits(100'000);
    const auto buy = [&](const char* button) {
        // Waiting lets the game run, and a running game may write. The button is therefore found
        // before the snapshot, leaving the tap as the one cause of a difference.
        const Engine::Vector2 point = game.WaitFor(button);
        const std::string before = Testing::GameOnDisk(folder.Path());
        // The callback refers to locals of this call, so it must not be called once the call is
        // over. The pointer handed over with it is released here at that point.
        const auto watcher = std::make_shared<int>();
        PreferenceStoreManager::OnChanged().Add(
            watcher, [&] { EXPECT_TRUE(Testing::GameOnDisk(folder.Path()) == before) << button; });
        Testing::Tap(point);
        // The comparison is made inside the macro's condition, so a failure prints the button's
        // path and not the contents of both snapshots.
        EXPECT_FALSE(Testing::GameOnDisk(folder.Path()) == before) << button;
    };

    UIUnlockBuildingDialog::Instance()->Show(game.Building("cat"));
    buy("Unlock/Buy");
    UIShopDialog::Instance()->Show(FindAsset<ItemSettings>("food-cat"));
    buy("Shop/Buy");
}

// The shape of the screen, and its language.
class ShortOfCoins : public testing::TestWithParam<std::tuple<Testing::Shape, const char*>> {
protected:
    // The language is compared as a std::string, since two const char pointers would be compared
    // by address. The game is declared before the flag and is therefore built first.
    ShortOfCoins()
        : game({.systemLanguage = std::get<1>(GetParam())}, false, std::get<0>(GetParam())),
          english(std::string(std::get<1>(GetParam())) == "English") {}

    // Taps the price, and gives the guide's words that answer it, if any. They lie clear of the dialog's title and of
    // the price.
    std::string Answer(const std::string& dialog, const std::string& price, const std::string& picture) {
        // Half a second gives the answer time to appear. If none does, the result is an empty
        // string, which fails the callers' checks for the missing coins.
        game.Tap(dialog + "/" + price);
        game.RunSeconds(0.5f);
        game.Photograph(fmt::format("short-of-coins-{}-{}x{}-{}", picture, Engine::Screen::Width(),
                                    Engine::Screen::Height(), std::get<1>(GetParam())));
        if (!DialogGame::Shows("TutorialMessage/Message")) return "";
        const Engine::Rect answer = DialogGame::ScreenRect("TutorialMessage/Card");
        for (const std::string& covered : {dialog + "/Title", dialog + "/" + price}) {
            EXPECT_FALSE(answer.Overlaps(DialogGame::ScreenRect(covered))) << covered;
        }
        const std::string words = DialogGame::TextOf("TutorialMessage/Message");
        // Two calls can follow each other in one dialog. Without this wait the second could read
        // the words of the first.
        game.WaitUntilGone("TutorialMessage/Bubble");
        return words;
    }

    std::string Missing(int coins) const {
        // The amount decides the ending: 25 gives "25 more coins needed." and 1 gives "1 more coin
        // needed." The German words switch between "Münzen" and "Münze" in the same way.
        if (english) return fmt::format("{} more coin{} needed.", coins, coins == 1 ? "" : "s");
        return fmt::format("Noch {} Münze{} nötig.", coins, coins == 1 ? "" : "n");
    }
    std::string WhereFrom() const { return english ? "spin the wheel" : "Glücksrad"; }

    DialogGame game;
    bool english;
};

// As the Cat House at 90 with 65 coins: each price that the coins do not reach is answered with what is missing and
// where coins come from, and buys nothing.
TEST_P(ShortOfCoins, APriceTapSaysHowManyCoinsAreMissingAndWhereCoinsComeFrom) {
    const auto cattery = game.Building("cat");
    game.Record().SetCredits(cattery->Settings()->UnlockCosts() - 25);
    UIUnlockBuildingDialog::Instance()->Show(cattery);
    const std::string unlock = Answer("Unlock", "Buy", "house");
    EXPECT_THAT(unlock, testing::HasSubstr(Missing(25)));
    EXPECT_THAT(unlock, testing::HasSubstr(WhereFrom()));
    EXPECT_FALSE(cattery->IsUnlocked());
    game.Tap("Unlock/Close");
    game.WaitUntilGone("Unlock");

    const auto kennel = game.Building("dog");
    // One coin short, to reach the singular form of the answer.
    game.Record().SetCredits(kennel->GetUpgradeState(1, true)->Costs() - 1);
    UIUpgradeDialog::Instance()->Show(kennel);
    EXPECT_THAT(Answer("Dialogs/Upgrade", "Buy", "upgrade"), testing::HasSubstr(Missing(1)));
    // Compared as a whole, because this answer names no amount: a later level is refused for its
    // order, whatever the credits are.
    EXPECT_EQ(Answer("Dialogs/Upgrade", "Locked", "locked"),
              english ? "Build the level before this one first!" : "Bau zuerst die Stufe davor aus!");
    EXPECT_EQ(kennel->GetCurrentLevel(), 0);
    game.PressBackKey();
    game.WaitUntilGone("Dialogs/Upgrade");

    const auto food = FindAsset<ItemSettings>("food-cat");
    game.Record().SetCredits(0);
    UIShopDialog::Instance()->Show(food);
    // With no credits at all, the missing amount is the full price.
    EXPECT_THAT(Answer("Shop", "Buy", "shop"), testing::HasSubstr(Missing(food->Price())));
    EXPECT_EQ(game.Record().Items().CountAll([](const auto&) { return true; }), 0);
}

// A child who reads that coins are missing closes the dialog and opens another, such as the quests: the words went
// with the first, and stand over no part of the second.
TEST(ShortOfCoinsAnswer, GoesWithTheDialogOfItsPrice) {
    DialogGame game({}, false, {1024, 768});
    const auto cattery = game.Building("cat");
    game.Record().SetCredits(cattery->Settings()->UnlockCosts() - 25);
    UIUnlockBuildingDialog::Instance()->Show(cattery);
    game.Tap("Unlock/Buy");
    game.RunSeconds(0.5f);
    // Without this the last check would pass even if the words had never been shown.
    ASSERT_TRUE(game.Shows("TutorialMessage/Message"));
    game.Tap("Unlock/Close");
    game.WaitUntilGone("Unlock");
    game.Tap("HUD/Quests");
    game.WaitFor("Dialogs/Quests/Close");
    EXPECT_FALSE(game.Shows("TutorialMessage/Message")) << "the words outlive the dialog of their price";
}

// Gives names such as "1024x768English". GoogleTest takes only letters, digits and underscores
// here, so a new language name must keep to them.
std::string NameOf(const testing::TestParamInfo<std::tuple<Testing::Shape, const char*>>& test) {
    const Testing::Shape shape = std::get<0>(test.param);
    return fmt::format("{}x{}{}", shape.width, shape.height, std::get<1>(test.param));
}

// Pairs picked by hand instead of every combination: each language still gets one wide and one
// tall screen.
INSTANTIATE_TEST_SUITE_P(, ShortOfCoins,
                         testing::Values(std::tuple{Testing::Shape{1024, 768}, "English"},
                                         std::tuple{Testing::Shape{1280, 720}, "German"},
                                         std::tuple{Testing::Shape{720, 1280}, "German"},
                                         std::tuple{Testing::Shape{1080, 1920}, "English"}),
                         NameOf);

TEST(UpgradeDialog, OffersTheNextLevelAndHandsItToTheLevelUpNotice) {
    DialogGame game;
    const auto dialog = UIUpgradeDialog::Instance();
    const auto kennel = game.Building("dog");
    const int price = kennel->GetUpgradeState(1, true)->Costs();
    game.Record().SetCredits(price - 1);
    dialog->Show(kennel);
    game.Tap("Dialogs/Upgrade/Buy");
    // One card for each level from 0 to 3. The kennel stands at level 0, so that card is built,
    // level 1 is on offer even when it is too dear, and the rest wait.
    EXPECT_THAT(Cards(), ElementsAre("Built", "Buy", "Locked", "Locked"));
    EXPECT_TRUE(IsGrey(dialog->GetUpgradeButton(1)));
    // Levels run to 3, so asking for the button of level 4 must give an empty result.
    EXPECT_FALSE(dialog->GetUpgradeButton(4));
    EXPECT_FALSE(dialog->IsHiding());

    // The answer to a tap on a later level goes with its dialog, whether that is closed or hands over to the notice.
    game.Tap("Dialogs/Upgrade/Locked");
    ASSERT_TRUE(game.Shows("TutorialMessage/Message"));
    game.Tap("Dialogs/Upgrade/Close");
    game.WaitUntilGone("Dialogs/Upgrade");
    EXPECT_FALSE(game.Shows("TutorialMessage/Message")) << "the answer outlives its closed dialog";
    dialog->Show(kennel);
    game.WaitFor("Dialogs/Upgrade/Locked");
    game.Tap("Dialogs/Upgrade/Locked");
    ASSERT_TRUE(game.Shows("TutorialMessage/Message"));

    game.Record().SetCredits(price);
    EXPECT_FALSE(IsGrey(dialog->GetUpgradeButton(1)));
    game.Tap(dialog->GetUpgradeButton(1));
    game.WaitUntil("the notice shows", [&] { return game.Shows("LevelUp"); });
    EXPECT_FALSE(game.Shows("TutorialMessage/Message")) << "the answer stays over the notice";
    EXPECT_EQ(game.TextOf("LevelUp/Title"), "Built up: 1 of 3");
    // The level rises partway through the notice: not yet after 1.3 seconds, but 0.3 seconds
    // later. The back key and the outside tap fall in between and must neither hurry nor cancel
    // it.
    game.RunSeconds(1.3f);
    game.PressBackKey();
    game.TapOutside();
    EXPECT_EQ(kennel->GetCurrentLevel(), 0);
    game.RunSeconds(0.3f);
    EXPECT_EQ(kennel->GetCurrentLevel(), 1);
    EXPECT_EQ(game.Record().Credits(), 0);
    game.WaitUntilGone("LevelUp");

    // The cards now come from the pool, and the list is too narrow for them all.
    game.Record().SetCredits(100'000);
    dialog->Show(kennel);
    game.The<Engine::RectTransform>("Dialogs/Upgrade/List").SetSize(Engine::Horizontal, 800);
    game.WaitFor("Dialogs/Upgrade/Buy");
    EXPECT_THAT(Cards(), ElementsAre("Built", "Built", "Buy", "Locked"));
    // Upgrades past the dialog, straight through the player, while the cards are open. They must
    // follow the change by themselves within three frames.
    game.player.UpgradeBuilding(kennel, kennel->GetUpgradeState(2, true));
    game.RunFrames(3);
    EXPECT_THAT(Cards(), ElementsAre("Built", "Built", "Built", "Buy"));
    // The list must also have scrolled along, as the next tap needs the last card's button within
    // reach.
    EXPECT_NEAR(game.The<Engine::ScrollView>("Dialogs/Upgrade").HorizontalNormalizedPosition(), 0.75f, 0.01f);
    game.Tap("Dialogs/Upgrade/Buy");
    game.WaitUntil("the last level is built", [&] { return kennel->GetCurrentLevel() == 3; });
}

}  // namespace
}  // namespace Nestwell::UI::Dialogs
