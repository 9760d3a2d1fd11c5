/*
 * Drives the care screen and the close-up screens by touch and checks what reaches the minigame's
 * state machine. A drag of an item onto its target sets a trigger in it, which TakeTriggers reads
 * and clears, while taps, empty stock and finished chores get other answers. The close-up tests
 * put the minigame into a state by name and look at which tool can be used and which effects run.
 * GuestTest gives both groups the guest and a lifted item, and both fixtures move a guest in
 * before their tests begin.
 */
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "game/screens/menus/enclosure_menu.hpp"
#include "game/screens/menus/pet_menu.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "tests/game/screens/menu_test.hpp"
#include "tests/support/near.hpp"

namespace Nestwell::UI {
namespace {

using namespace Testing;
using Engine::Vector2;
using Kavo::UI::Widgets::DragDropItem;
using Kavo::UI::Window::MenuManager;

// Drags are parked here, away from the targets, so that lifting an item hits nothing by itself.
constexpr Vector2 OnNothing{200, 400};

struct GuestTest : MenuTest {
    std::shared_ptr<AnimalController> Guest() const { return Pen()->GetAnimal(0)->GetAnimalController(); }
    Thing Dog() const { return Guest()->AnimalAgent()->GetSceneObject(); }

    // Leaves the finger down.
    void Lift(const Thing& item) {
        Press(game.WaitFor(item));
        MoveTo(OnNothing, 5);
    }
};

struct CareScreen : GuestTest {
    void SetUp() override {
        Play();
        MoveIn();
        Pen()->OnDayCycled();
        game.Tap("Pen");
        game.WaitForMenu("Care");
    }

    // Joins the names that are set in the order of the list and clears all six, so each call
    // reports only what came since the last one. With GiveFood and Clean set it returns
    // "GiveFoodClean", which is why a match with one name also shows that no other was set.
    static std::string TakeTriggers() {
        std::string set;
        for (const char* name : {"GiveFood", "GiveWater", "Clean", "GiveTreat", "StartPet", "StartCustomMinigame"}) {
            if (Machine().GetBool(name)) set += name;
            Machine().SetBool(name, false);
        }
        return set;
    }
};

TEST_F(CareScreen, EachItemSetsItsTriggerOnItsOwnTargetOnlyAndGoesBack) {
    Give("dog-food");
    Give("treat");
    // Item, a wrong target, the right target, and the trigger that the right one sets.
    const std::tuple<Thing, Thing, Thing, std::string> drops[] = {
        {"Care/Food/Item", Dog(), "Pen/Food", "GiveFood"},
        {"Care/Water/Item", "Pen/Food", "Pen/Water", "GiveWater"},
        {"Care/Clean/Item", Dog(), "Pen/Dirt", "Clean"},
        {"Care/Treat/Item", "Pen/Water", Dog(), "GiveTreat"},
        {"Care/Pet/Item", "Pen/Water", Dog(), "StartPet"},
        {"Care/Groom/Item", "Pen/Water", Dog(), "StartCustomMinigame"},
    };
    for (const auto& [item, wrong, right, trigger] : drops) {
        const Vector2 home = game.WaitFor(item);
        const Vector2 elsewhere = game.WaitFor(wrong);
        Lift(item);
        MoveTo(elsewhere);
        // Two frames over the wrong target and then a release there, so neither hovering nor
        // letting go may count as a hit.
        game.RunFrames(2);
        Release();
        EXPECT_EQ(TakeTriggers(), "") << item.Path();
        game.Drag(item, right);
        EXPECT_EQ(TakeTriggers(), trigger);
        EXPECT_TRUE(Near(game.WaitFor(item), home, 0.1f)) << item.Path();
    }
    EXPECT_TRUE(Pen()->PetAnimal());
    EXPECT_EQ(Machine().GetInstance("Animal").As<AnimalRecord>(), Pen()->GetAnimal(0));
    EXPECT_EQ(Machine().GetObject("CustomMinigame"), FindAsset<MinigameSettings>("close-up"));
}

TEST_F(CareScreen, ADragHitsOnceEvenWhenItsCheckIsPendingAtTheRelease) {
    Give("treat");
    int hits = 0;
    Get<UIMinigameEnclosureDragDropItem>("Care/Treat/Item").OnTargetHit.Add([&] { ++hits; });
    const Vector2 dog = game.WaitFor(Dog());

    Lift("Care/Treat/Item");
    // Six positions one pixel apart, all meant to stay on the dog: without the limit of one hit a
    // drag, hits would go past 1. The drag ends with the hit though the finger is still down.
    for (int frame = 0; frame < 6; ++frame) MoveTo(dog + Vector2(frame, 0));
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(DragDropItem::IsAnyDrag());
    Release();

    Lift("Care/Treat/Item");
    MoveTo(dog);
    // Released before the further frame that a hovering hit needs, so the check is still pending;
    // 2 and not 3 shows that hover and release do not both count.
    Release();
    game.RunFrames(3);
    EXPECT_EQ(hits, 2);
}

TEST_F(CareScreen, AHoveringItemHitsOneFrameAfterItArrives) {
    Give("treat");
    int hits = 0;
    Get<UIMinigameEnclosureDragDropItem>("Care/Treat/Item").OnTargetHit.Add([&] { ++hits; });
    const Vector2 dog = game.WaitFor(Dog());
    Lift("Care/Treat/Item");
    MoveTo(dog);
    EXPECT_EQ(hits, 0);
    game.RunFrames(1);
    EXPECT_EQ(hits, 1);
}

TEST_F(CareScreen, AnItemThatDoesNotHitOnHoverHitsWhereItIsReleased) {
    // A separate slot on a canvas of its own, since triggerOnHover is turned off only for this
    // item.
    game.Spawn(R"(name: Extra
Canvas: {}
children:
  - template: interface/menus/parts/care_slot.yaml
    rect: {anchor: left}
    overrides: {Item: {UIMinigameEnclosureDragDropItem: {dragTarget: Water, triggerOnHover: false}}})");
    std::vector<std::string> hits;
    Get<UIMinigameEnclosureDragDropItem>("Extra/Item").OnTargetHit.Add([&](Engine::Handle<Engine::SceneObject> hit) {
        hits.push_back(hit->Name());
    });
    const Vector2 bowl = game.WaitFor("Pen/Water");
    Lift("Extra/Item");
    MoveTo(bowl, 10);
    game.RunFrames(3);
    // Three frames on the bowl are more than a hovering item needs, so the empty list is down to
    // triggerOnHover.
    EXPECT_THAT(hits, testing::IsEmpty());
    Release();
    game.RunFrames(3);
    EXPECT_THAT(hits, testing::ElementsAre("Water"));
}

TEST_F(CareScreen, WithNoStockADropOpensTheShopInstead) {
    for (const auto& [item, target] :
         {std::pair<Thing, Thing>{"Care/Food/Item", "Pen/Food"}, {"Care/Treat/Item", Dog()}}) {
        // Nothing was given in this test, so the drop finds no stock; the shop is closed again
        // before the next item is tried.
        game.Drag(item, target);
        game.WaitFor("Shop/Close");
        game.PressBackKey();
        game.WaitUntilGone("Shop");
        EXPECT_EQ(TakeTriggers(), "");
    }
}

TEST_F(CareScreen, ADropOnAFullBowlFailsButStillSetsItsTrigger) {
    Pen()->SetWaterBowlState(BowlState::Filled);
    game.Drag("Care/Water/Item", "Pen/Water");
    EXPECT_TRUE(game.Shows("Care/Puff"));
    EXPECT_EQ(TakeTriggers(), "GiveWater");
}

// A tap starts nothing, so the item hops towards where it goes and the hint says to drag it there; a chore that is done
// shakes and says so instead. A drag that comes to nothing is not a tap.
TEST_F(CareScreen, ATapOnAnItemIsAnsweredWithWhereToDragIt) {
    constexpr float WideLineScale = 0.95f;  // Grown in full, on a screen wider than tall, for a short line.
    // A line that is not there counts as scale 0, the same as one that has shrunk away.
    const auto hintScale = [] {
        const auto line = Thing("Care/Say").Find();
        return line ? line->GetTransform().LocalScale().x : 0;
    };
    Give("dog-food");
    const Vector2 food = game.WaitFor("Care/Food/Item");
    Lift("Care/Food/Item");
    Release();
    game.RunSeconds(0.5f);
    EXPECT_EQ(hintScale(), 0);
    EXPECT_TRUE(Near(Driver::PointOf("Care/Food/Item"), food, 0.1f));

    // Makes water the one finished chore, which the last row expects to shake and say so.
    player.GiveWater(Pen());
    const std::tuple<Thing, Thing, std::string> taps[] = {
        {"Care/Food/Item", "Pen/Food", "Drag the food to the bowl."},
        {"Care/Clean/Item", "Pen/Dirt", "Drag the broom over the mess."},
        {"Care/Pet/Item", Dog(), "Drag the hand to your guest."},
        {"Care/Groom/Item", Dog(), "Drag it to your guest to pamper them."},
        {"Care/Water/Item", "Pen/Water", "Done! Treats, cuddles and pampering make them happy."},
    };
    for (const auto& [item, target, line] : taps) {
        const Vector2 home = Driver::PointOf(item);
        const Vector2 way = glm::normalize(Driver::PointOf(target) - home);
        // The shake turns the parent, not the item, so the angle is read there.
        const Engine::Transform& holder = *item.Find()->GetTransform().Parent();
        Tap(home);
        float furthest = 0;
        float turned = 0;
        for (int frame = 0; frame < 50; ++frame) {
            game.RunFrames(1);
            // Only the part of the movement towards the target counts: 30 pixels towards it and 40
            // across give 30. The largest value is kept, because the item is back home by the last
            // frame.
            furthest = std::max(furthest, glm::dot(Driver::PointOf(item) - home, way));
            turned = std::max(turned, std::abs(holder.LocalEulerAngles().z));
        }
        const bool isDone = line.starts_with("Done!");
        // Checked both ways: an open chore must hop more than 20 pixels, and a finished one must
        // not.
        EXPECT_EQ(furthest > 20, !isDone) << item.Path();
        EXPECT_EQ(turned > 1, isDone) << item.Path();
        EXPECT_TRUE(Near(Driver::PointOf(item), home, 0.1f)) << item.Path();
        EXPECT_EQ(TextOf("Care/Say/Label"), line);
        EXPECT_NEAR(hintScale(), WideLineScale, 0.01f) << item.Path();
        EXPECT_EQ(TakeTriggers(), "");
    }
    game.RunSeconds(4);
    EXPECT_EQ(hintScale(), 0);
}

TEST_F(CareScreen, FollowsTheStayTheStockTheChoresAndTheCredits) {
    EXPECT_EQ(TextOf("Care/Guests/Days"), "1/3");
    EXPECT_EQ(TextOf("Care/Upgrade/Label"), "Built up: 0 of 3");
    Give("dog-food");
    EXPECT_EQ(TextOf("Care/Food/Count"), "x1");
    EXPECT_FALSE(game.Shows("Care/Food/Done") || game.Shows("Care/Guests/Bliss"));

    player.GiveFood(Pen());
    player.AddRemoveSatisfaction(Pen(), 1);
    EXPECT_EQ(TextOf("Care/Food/Count"), "x0");
    EXPECT_TRUE(game.Shows("Care/Food/Done") && game.Shows("Care/Guests/Bliss"));
    // A finished feeding locks its item, while petting below stays within reach after its tick.
    EXPECT_FALSE(game.CanReach("Care/Food/Item"));

    EXPECT_FALSE(game.Shows("Care/Pet/Done"));
    game.Drag("Care/Pet/Item", Dog());
    EXPECT_TRUE(game.Shows("Care/Pet/Done") && game.CanReach("Care/Pet/Item"));

    // One short of the 100 that the next level costs; the single credit after it brings the badge.
    player.AddCredits(99, true);
    EXPECT_FALSE(game.Shows("Care/Upgrade/Badge"));
    player.AddCredits(1, true);
    EXPECT_TRUE(game.Shows("Care/Upgrade/Badge"));
}

// As the shop's price does, which the buttons open.
TEST_F(CareScreen, TheBuyButtonsLookOutOfReachWhileTheCoinsDoNotReachThePrice) {
    const auto grey = Engine::Service<Engine::Content>().Load<Engine::Sprite>("pictures/ui/round_grey.png");
    const auto greyButtons = [&] {
        std::string buttons;
        for (const char* slot : {"Food", "Treat"}) {
            if (Get<Engine::Image>(fmt::format("Care/{}/Buy", slot)).GetSprite() == grey) buttons += slot;
        }
        return buttons;
    };
    player.Record()->SetCredits(0);
    EXPECT_EQ(greyButtons(), "FoodTreat");
    // Relies on the treat being dearer than the food, or both buttons would lose their grey here.
    player.AddCredits(FindAsset<ItemSettings>("dog-food")->Price(), true);
    EXPECT_EQ(greyButtons(), "Treat");
    player.AddCredits(FindAsset<ItemSettings>("treat")->Price(), true);
    EXPECT_EQ(greyButtons(), "");
    player.RemoveCredits(player.Record()->Credits());
    EXPECT_EQ(greyButtons(), "FoodTreat");
}

// An empty stock has nothing to give but what its plus buys: its plate looks out of reach with the plus, and in its
// own colour again once there is one in stock or the coins reach the price.
TEST_F(CareScreen, AnEmptyStocksPlateLooksAsItsPlusDoes) {
    const auto grey = Engine::Service<Engine::Content>().Load<Engine::Sprite>("pictures/ui/round_grey.png");
    // Held as a reference for the whole test, so the screen must change the sprite of this image
    // and not replace the image.
    const Engine::Image& plate = Get<Engine::Image>("Care/Treat/Plate");
    const auto colour = Engine::Service<Engine::Content>().Load<Engine::Sprite>("pictures/ui/round_yellow.png");
    player.Record()->SetCredits(0);
    EXPECT_EQ(plate.GetSprite(), grey) << "an empty stock out of reach";
    Give("treat");
    EXPECT_EQ(plate.GetSprite(), colour) << "one in stock";
    player.RemoveItem(player.Record()->Items().FindFirst([](const auto&) { return true; }));
    EXPECT_EQ(plate.GetSprite(), grey);
    player.AddCredits(FindAsset<ItemSettings>("treat")->Price(), true);
    EXPECT_EQ(plate.GetSprite(), colour) << "an empty stock that the coins buy";
    // The coins for a treat also reach the lower price of the food, so its plate is not grey
    // although none is in stock.
    EXPECT_NE(Get<Engine::Image>("Care/Food/Plate").GetSprite(), grey);
}

// As the price of the next level does in the levels' dialog, which the arrow still opens.
TEST_F(CareScreen, TheUpgradeArrowLooksOutOfReachWhileTheNextLevelIs) {
    const auto grey = Engine::Service<Engine::Content>().Load<Engine::Sprite>("pictures/icons/upgrade_grey.png");
    const auto isCalm = [&] { return Get<Engine::Image>("Care/Upgrade/Icon").GetSprite() == grey; };
    player.Record()->SetCredits(0);
    EXPECT_TRUE(isCalm());
    player.AddCredits(100, true);
    EXPECT_FALSE(isCalm()) << "The next level costs 100.";
    player.RemoveCredits(1);
    EXPECT_TRUE(isCalm());

    // 99 and 201 make 300: 100 for the level bought now and exactly the 200 for the one after it,
    // so the arrow may be in colour again at the end.
    player.AddCredits(201, true);
    game.Tap("Care/Upgrade");
    game.WaitFor("Dialogs/Upgrade/Buy");
    game.Tap("Dialogs/Upgrade/Buy");
    const auto isAnnounced = [&] {
        const auto levelUp = Dialogs::UILevelUpDialog::Instance();
        return levelUp && levelUp->AnnouncedLevel(*Pen()->GetBuildingRecord());
    };
    game.WaitUntil("the new level is announced", isAnnounced);
    EXPECT_EQ(player.Record()->Credits(), 300) << "The level is paid for half-way through its notice.";
    // 300 credits would do for the next level, so it is the building work that greys the arrow
    // here.
    EXPECT_TRUE(isCalm()) << "while the level just bought is built";
    EXPECT_FALSE(game.Shows("Care/Upgrade/Badge"));
    game.WaitUntil("the new level is built", [&] { return !isAnnounced(); });
    game.WaitForMenu("Care");
    EXPECT_FALSE(isCalm()) << "The level after it costs 200.";
}

TEST_F(CareScreen, CancellingASecondFingersDragLeavesTheFirstItsOwn) {
    using Engine::TouchPhase;
    using Engine::InputEvents::Finger;
    const Vector2 water = game.WaitFor("Care/Water/Item");
    // Pressed but not moved, so this finger has no drag yet and the one that is cancelled is the
    // second finger's.
    Press(game.WaitFor("Care/Clean/Item"));
    PostAndStep({Finger{1, TouchPhase::Began, water}});
    PostAndStep({Finger{1, TouchPhase::Moved, OnNothing}});
    ASSERT_TRUE(DragDropItem::IsAnyDrag());

    UIMinigameEnclosureDragDropItem::Cancel();
    ASSERT_FALSE(DragDropItem::IsAnyDrag());
    // The first finger's press outlives the cancel: moving it now starts the drag of its own item.
    MoveTo(OnNothing, 5);
    EXPECT_TRUE(DragDropItem::IsAnyDrag());
}

TEST_F(CareScreen, TheBackKeyWaitsUntilTheDragIsOver) {
    Lift("Care/Water/Item");
    game.PressBackKey();
    // With an item in the air the key leaves the minigame running; it works once the drag is
    // cancelled.
    EXPECT_TRUE(MinigameRuntimeManager::Current());
    UIMinigameEnclosureDragDropItem::Cancel();
    game.PressBackKey();
    game.WaitForMenu("HUD");
}

TEST_F(GuestTest, TheCareScreenOpensOnAnEmptyEnclosureAndOffersCareOnceItHasAGuest) {
    Play();
    game.Tap("Pen");
    game.WaitForMenu("Care");
    EXPECT_FALSE(game.Shows("Care/Guests") || game.Shows("Care/Tray"));
    game.Tap("Care/Back");
    game.WaitForMenu("HUD");

    MoveIn();
    game.Tap("Pen");
    game.WaitForMenu("Care");
    game.WaitFor("Care/Pet/Item");
    EXPECT_TRUE(game.Shows("Care/Guests"));
}

struct CloseUpScreen : GuestTest {
    void SetUp() override {
        Play();
        MoveIn();
    }

    void Open(std::string_view menu) {
        // The minigame starts before its menu is activated, and its handle is kept so that tests
        // can play states directly.
        minigame = MinigameRuntimeManager::StartMinigame(FindAsset<MinigameSettings>("close-up"), Guest());
        MenuManager::Instance()->ActivateMenu(menu);
        game.WaitForMenu(menu);
    }

    // A letter for each: usable, waiting or done; in capitals where it does not look as it should: locked while it
    // cannot be used, with the tick of one that is done as bright as ever.
    static std::string Tools(const std::vector<std::string>& slots) {
        std::string looks;
        for (const std::string& slot : slots) {
            const bool isUsable = Get<DragDropItem>("Tray/" + slot + "/Item").IsDraggable();
            const bool looksLocked = Get<Engine::Image>("Tray/" + slot + "/Plate").Fade() < 0.9f;
            const bool isDone = Driver::Shows("Tray/" + slot + "/Done");
            const char look = isUsable ? 'u' : isDone ? 'd' : 'w';
            const bool isTickBright = !isDone || Get<Engine::Image>("Tray/" + slot + "/Done").Fade() == 1;
            // Usable outranks done when the letter is chosen. A usable tool whose plate is faded
            // below 0.9 gives U, a done one with a dimmed tick gives D.
            looks += looksLocked == isUsable || !isTickBright ? static_cast<char>(std::toupper(look)) : look;
        }
        return looks;
    }

    const std::vector<std::string> catTools{"Ears", "Brush", "Powder", "Comb"};
    Engine::Handle<MinigameRuntime> minigame;
};

TEST_F(CloseUpScreen, OnlyTheToolOfTheCurrentStepIsUsable) {
    using Names = std::vector<std::string>;
    const std::tuple<const char*, Names, Names> screens[] = {
        {"Shower",
         {"Wet", "Soap", "Rinse", "Dry"},
         {"Start", "Wetting", "Soaping", "Rinsing", "Drying", "Finished Towel"}},
        {"CatCare", catTools, {"Start", "Looking", "Brushing", "Powdering", "Combing", "Finished Comb"}},
    };
    for (const auto& [menu, slots, states] : screens) {
        Open(menu);
        Names looks;
        for (const std::string& state : states) {
            minigame->Play(state);
            game.RunSeconds(0.5f);
            looks.push_back(Tools(slots));
        }
        // One string per state, one letter per slot: in the third, duww, the first tool is done,
        // the second is usable and two wait.
        EXPECT_THAT(looks, testing::ElementsAre("wwww", "uwww", "duww", "dduw", "dddu", "dddd")) << menu;
    }
    EXPECT_EQ(Machine().GetFloat("ShowerTargetTime"), 3);
    EXPECT_EQ(Machine().GetFloat("CareTargetTime"), 4);
    EXPECT_EQ(Machine().GetObject("Glass"), Thing("Ears/Item").Find());
}

TEST_F(CloseUpScreen, StopsFollowingItsMinigameEvenWhenAnotherIsCurrentByThen) {
    Open("CatCare");
    const auto newer = MinigameRuntimeManager::StartMinigame(FindAsset<MinigameSettings>("care"), Pen()->Controller());
    game.WaitForMenu("Care");
    MenuManager::Instance()->ActivateMenu("CatCare");
    game.WaitForMenu("CatCare");
    ASSERT_EQ(MinigameRuntimeManager::Current(), newer);
    // The older minigame changes state, but the current one is the newer by now; had the screen
    // kept listening, the result would be duww.
    minigame->Play("Brushing");
    EXPECT_EQ(Tools(catTools), "wwww");
}

TEST_F(CloseUpScreen, AToolWorksOnContactSurvivesACancelAndIsPutDownWithItsStep) {
    Open("CatCare");
    minigame->Play("Brushing");
    Lift("Brush/Item");
    EXPECT_FALSE(Effect("Fluff").emit);
    // Contact is set by hand here; lifting the brush alone sheds no fluff.
    Machine().SetObject("ClosestCollider", Dog().Find());
    MoveTo(OnNothing + Vector2(20), 10);
    EXPECT_GT(Effect("Fluff").ParticleCount(), 0);

    // Unlike a care item, a close-up tool stays in the hand after a cancel; playing the next step
    // puts it down.
    UIMinigameShowerDragDropItem::Cancel();
    EXPECT_TRUE(game.Shows("Brush/Item"));
    EXPECT_TRUE(DragDropItem::IsAnyDrag());

    minigame->Play("Powdering");
    EXPECT_FALSE(DragDropItem::IsAnyDrag());
    EXPECT_FALSE(Effect("Fluff").emit);
}

TEST_F(CloseUpScreen, TheShowerRunsWhileItIsCarriedAlsoOnASecondVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        Open("Shower");
        minigame->Play("Wetting");
        // Zero on the second visit as well, so no drops may be left over from the first.
        EXPECT_EQ(Effect("Spray").ParticleCount(), 0);
        Lift("Wet/Item");
        EXPECT_GT(Effect("Spray").ParticleCount(), 0);

        // The screen goes with the tool still in the air.
        game.PressBackKey();
        EXPECT_EQ(minigame->State()->Name(), "Cancel");
        MenuManager::Instance()->ActivateMenu("HUD");
        game.WaitForMenu("HUD");
        // The finger comes up after the screen has gone, and no tool may be left behind under
        // DragRoot.
        Release();
        EXPECT_FALSE(game.Shows("DragRoot/Item"));
    }
}

TEST_F(CloseUpScreen, HeartsStreamWhileTheFingerIsOverTheGuest) {
    Open("Petting");
    EXPECT_EQ(Machine().GetFloat("PetTargetTime"), 2);
    Press(game.WaitFor(Dog()));
    game.RunSeconds(0.3f);
    EXPECT_EQ(Effect("Petting/Hearts").ParticleCount(), 0);
    // The press by itself gives no hearts; the flag Over, set by hand, starts the stream.
    Machine().SetBool("Over", true);
    game.RunSeconds(0.3f);
    EXPECT_GT(Effect("Petting/Hearts").ParticleCount(), 0);
    Release();

    UIMinigamePet::Instance()->PlayFinishEffect();
    game.RunSeconds(0.3f);
    EXPECT_TRUE(game.Shows("Delight"));
    EXPECT_FALSE(game.CanReach("Petting/Back"));
    MenuManager::Instance()->ActivateMenu("HUD");
    // Checked before waiting for the HUD: the effect has to go with the switch itself, not at the
    // end of it.
    EXPECT_FALSE(game.Shows("Delight"));
    game.WaitForMenu("HUD");
    Open("Petting");
    game.WaitFor("Petting/Back");
}

}  // namespace
}  // namespace Nestwell::UI
