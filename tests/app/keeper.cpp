/*
 * Plays the game through its own screens: it taps, drags and rubs by way of the driver, then waits
 * until the game's records show the result. Work starts from the display, goes into a pen's care
 * screen and comes back, so most methods rely on the one before having left the right screen open.
 * Daily upkeep gathers income before it builds, and a round through the pens does chores before
 * pastimes. What was groomed and the day of the last pastime are remembered between rounds.
 */
#include "tests/app/keeper.hpp"

#include "engine/animation/animation.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/furniture.hpp"
#include "game/world/buildings/interactable_object.hpp"
#include "game/world/camera/camerapoint.hpp"
#include "game/world/collectibles/collectible.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/upgrades/building_statemachine.hpp"
#include "tests/support/test_input.hpp"

namespace Nestwell {
namespace {

// From the front to the back.
constexpr const char* WaysToTheDisplay[] = {
    "TutorialDialog/Ok",     "MessageBox/Close",      "Payout/Collect", "Offer/Accept", "Dialogs/Reward/Collect",
    "PrizeWheel/Close",      "Dialogs/Upgrade/Close", "Unlock/Close",   "Shop/Close",   "Quests/Close",
    "Dialogs/Options/Close", "Progress/Back",         "Care/Back",      "MainMenu/Play"};

// The price is the unlock cost for a locked house and the next level's cost for an unlocked one.
// No value means that there is no further stage.
std::optional<int> PriceOfNextStage(const Keeper::House& house) {
    if (!house->IsUnlocked()) return house->Settings()->UnlockCosts();
    const auto upgrade = house->GetUpgradeState(house->GetCurrentLevel() + 1, true);
    return upgrade ? std::optional(upgrade->Costs()) : std::nullopt;
}

// An empty pen counts while it is dirty, since it still needs cleaning. Callers must therefore
// check IsEmpty before they turn to a guest.
std::vector<Keeper::Pen> PensInUse() {
    std::vector<Keeper::Pen> pens;
    Keeper::Record().Buildings().FindAllEnclosures(pens,
                                                   [](const auto& pen) { return !pen->IsEmpty() || pen->IsDirty(); });
    return pens;
}

// Needs a pen with at least one guest whose controller and agent exist; nothing here checks for
// them.
Testing::Thing GuestOf(const Keeper::Pen& pen) {
    return pen->GetAnimal(0)->GetAnimalController()->AnimalAgent()->GetSceneObject();
}

bool IsInStock(Engine::Handle<ItemSettings> item) { return LocalPlayer::Instance().GetNumberOfItems(item) > 0; }

}  // namespace

Keeper::House Keeper::NextToBuild() {
    House cheapest;
    for (const House& house : Record().Buildings()) {
        const std::optional<int> price = PriceOfNextStage(house);
        // The comparison is strict, so of houses at 50, 30 and 30 the first at 30 wins. With
        // nothing left to build, the result stays null.
        if (price && (!cheapest || price < PriceOfNextStage(cheapest))) cheapest = house;
    }
    return cheapest;
}

void Keeper::ReturnToDisplay() {
    constexpr float Glance = 0.2f;
    // At 0.2 seconds a glance, 300 glances give up after a minute of game time.
    constexpr int MostGlances = 300;
    // One dialog may follow another after a moment, so a single glance does not tell.
    for (int glance = 0, clearGlances = 0; clearGlances < 2; ++glance) {
        if (glance == MostGlances) throw std::runtime_error("There is no way back to the display.");
        game.RunSeconds(Glance);
        // A covered glance sets the count back, so the two clear ones must be consecutive: clear,
        // covered, clear, clear ends at the fourth.
        clearGlances = game.CanReach("HUD/NextDay") ? clearGlances + 1 : 0;
        if (clearGlances == 0) TakeWayOut();
    }
}

void Keeper::TakeWayOut() {
    // The first reachable entry wins, so the list's order decides which window closes first. If
    // none is reachable, nothing is tapped and the caller glances again.
    const auto way = std::ranges::find_if(WaysToTheDisplay, &Testing::Driver::CanReach);
    if (way != std::end(WaysToTheDisplay)) Testing::Tap(Testing::Driver::PointOf(*way));
}

void Keeper::SeeToTheHouse() {
    CollectFinds();
    if (LocalPlayer::Instance().RemainingDailySpinWaitingTime().TotalSeconds() <= 0) SpinWheel();
    CollectQuestRewards();
    // Building comes last so that it can use what the earlier steps brought in. With three pens in
    // use, 50 credits are held back.
    Build(10 * std::ssize(PensInUse()) + 20);
}

void Keeper::SpendEverything() {
    // Stages go first, with no reserve; treats get only what building could not use.
    Build(0);
    for (const Pen& pen : PensInUse()) {
        if (!pen->IsEmpty()) BuyAllTreatsFor(pen);
    }
}

void Keeper::BuyAllTreatsFor(const Pen& pen) {
    Open(pen);
    while (Record().CanAfford(pen->Settings()->TreatItem()->Price())) Buy("Treat");
    game.Tap("Care/Back");
    game.WaitForMenu("HUD");
}

void Keeper::MakeRound(bool spoils) {
    for (const Pen& pen : PensInUse()) {
        const auto food = pen->Settings()->FoodItem();
        // Money for food is sought before the pen is opened, because finds are collected out on
        // the grounds while DoChores buys from within the care screen.
        if (!pen->IsEmpty() && !IsInStock(food)) FindCredits(food->Price());
        Open(pen);
        DoChores(pen);
        if (spoils && !pen->IsEmpty()) Spoil(pen);
        game.Tap("Care/Back");
        game.WaitForMenu("HUD");
    }
}

void Keeper::FindCredits(int wanted) {
    // Limits each wait for a new find, not the whole search, which may take several finds.
    constexpr float LongestWait = 60;
    while (!Record().CanAfford(wanted)) {
        game.WaitUntil(
            "there is something to find", [] { return !Record().Collectibles().empty(); }, LongestWait);
        CollectFinds();
    }
}

// From as far out as the view goes, since a find at the grounds' edge may lie beyond what a near view reaches.
void Keeper::CollectFinds() {
    Testing::MoveTo(Engine::Screen::Size() / 2.0f);
    Testing::Scroll(-30);
    game.RunSeconds(1);
    for (const auto& find : Engine::FindComponents<Collectible>()) {
        const auto record = find->GetCollectibleRecord();
        if (!record) continue;
        game.PanTo(find->GetSceneObject());
        game.Tap(find->GetSceneObject());
        // The record, fetched before the tap, tells when the find is gone, so the wait needs
        // nothing from the tapped object.
        game.WaitUntil("the find is collected",
                       [&] { return std::ranges::count(Record().Collectibles(), record) == 0; });
    }
}

void Keeper::CollectQuestRewards() {
    if (!Record().HasSucceededQuests()) return;
    game.Tap("HUD/Quests");
    while (const auto quest = Record().Quests().FindFirst(&QuestRecord::GetIsSucceeded)) {
        game.Tap(fmt::format("Chain{}/Collect", quest->Settings()->Chain()));
        // The loop looks up a succeeded quest afresh each time; without this wait it could meet
        // the same one again and tap a reward already taken.
        game.WaitUntil("the reward is paid", [&] { return !Record().Quests().GetByGUID(quest->Guid()); });
        game.RunSeconds(1.5f);
    }
    ReturnToDisplay();
}

void Keeper::SpinWheel() {
    game.Tap("HUD/Wheel");
    game.WaitFor("PrizeWheel/Close");
    // On a screen 720 high, the drag starts 180 pixels from the wheel's point along y and moves
    // 180 along x, so it pulls across the wheel rather than through its middle.
    const Engine::Vector2 top = game.WaitFor("PrizeWheel/Wheel") + Engine::Vector2(0, Engine::Screen::Height() / 4);
    Testing::Drag(top, top + Engine::Vector2(Engine::Screen::Height() / 4, 0), 2);
    game.Tap("Dialogs/Reward/Collect");
    game.WaitUntilGone("Dialogs/Reward");
}

void Keeper::Build(int keptForFood) {
    // The house is chosen anew after each stage, as prices have changed. Being the cheapest, it
    // ends the loop once it is out of reach: at a price of 80 with 30 kept, 110 credits are
    // needed. A null house stops the condition before its price is read.
    for (House house; (house = NextToBuild()) && Record().CanAfford(*PriceOfNextStage(house) + keptForFood);) {
        BuildNextStageOf(house);
        ReturnToDisplay();
    }
}

void Keeper::BuildNextStageOf(const House& house) {
    // Any pen of the house leads to its purchase, so the first will do.
    const Pen pen = house->FindFirst([](const auto&) { return true; });
    if (!house->IsUnlocked()) {
        TapOnTheGrounds(pen->GetEnclosure()->GetSceneObject());
        game.Tap("Unlock/Buy");
        return game.WaitUntil("the building is unlocked", [&] { return house->IsUnlocked(); });
    }
    // Read before buying, as the wait below compares against it. One call adds exactly one stage.
    const int level = house->GetCurrentLevel();
    Open(pen);
    game.Tap("Care/Upgrade");
    game.Tap("Dialogs/Upgrade/Buy");
    game.WaitUntil("the building has grown", [&] { return house->GetCurrentLevel() == level + 1; });
}

void Keeper::EndDay() {
    const int today = Record().Days();
    game.Tap("HUD/NextDay");
    // Each farewell of the night waits for the coins of the one before to land, while the display shows; a pen sees at
    // most one farewell a night.
    const std::ptrdiff_t mostFarewells = std::ssize(PensInUse());
    // Three pens in use allow up to four returns to the display, one more than the farewells
    // possible; the loop stops sooner if the day changes.
    for (std::ptrdiff_t farewell = 0; farewell <= mostFarewells && Record().Days() == today; ++farewell) {
        ReturnToDisplay();
    }
    if (Record().Days() != today + 1) throw std::runtime_error(fmt::format("Day {} does not end.", today));
}

void Keeper::TapOnTheGrounds(const Testing::Thing& thing) {
    WaitForTheDisplayToSettle();
    // Checked only after the view has settled, since a gliding camera would shift what can be
    // reached.
    if (!game.CanReach(thing)) game.PanTo(thing);
    game.Tap(thing);
}

// The display takes taps at once on the way back from a pen, while the view still glides and its buttons pop in, and
// a button that grows under a tap aimed beside it would take its release.
void Keeper::WaitForTheDisplayToSettle() {
    const Engine::Transform& view = Engine::Camera::Main()->GetTransform();
    const auto display = Testing::Thing("HUD").Find();
    const auto popIn = display ? display->GetComponent<Engine::Animation>() : nullptr;
    Engine::Vector3 last = view.Position();
    game.WaitUntil("the display settles", [&] {
        // The exchange hands back the position of the previous check and stores the present one,
        // so stillness is measured from check to check. Without a pop-in animation, the view alone
        // decides.
        const bool isViewStill = glm::distance(std::exchange(last, view.Position()), view.Position()) < 0.001f;
        return isViewStill && !(popIn && popIn->IsPlaying());
    });
}

void Keeper::Open(const Pen& pen) {
    TapOnTheGrounds(pen->GetEnclosure()->GetSceneObject());
    game.WaitForMenu("Care");
    // The tools take a drag at once, while the view still glides: aim only once it has come to the pen.
    const Engine::Vector3 view = pen->GetEnclosure()->Camera()->GetTransform().Position();
    game.WaitUntil("the camera is at the enclosure",
                   [&] { return glm::distance(Engine::Camera::Main()->GetTransform().Position(), view) < 0.01f; });
}

void Keeper::DoChores(const Pen& pen) {
    const Engine::Handle<Enclosure> place = pen->GetEnclosure();
    // Cleaning precedes the check for guests because an empty pen can be dirty, whereas bowls are
    // filled only for guests.
    if (pen->IsDirty()) {
        game.Drag("Care/Clean/Item", place->Dirt());
        game.WaitUntil("the enclosure is clean", [&] { return !pen->IsDirty(); });
    }
    if (pen->IsEmpty()) return;
    if (pen->FoodBowlState() == BowlState::Empty) {
        // The price must be affordable by now; MakeRound sees to that before it opens the pen.
        if (!IsInStock(pen->Settings()->FoodItem())) Buy("Food");
        game.Drag("Care/Food/Item", place->FoodBowl()->GetSceneObject());
        game.WaitUntil("there is food", [&] { return pen->FoodBowlState() != BowlState::Empty; });
    }
    if (pen->WaterBowlState() == BowlState::Empty) {
        game.Drag("Care/Water/Item", place->WaterBowl()->GetSceneObject());
        game.WaitUntil("there is water", [&] { return pen->WaterBowlState() != BowlState::Empty; });
    }
}

// The slot's name completes the button's path, as in "Care/Treat/Buy". Callers make sure of the
// money, and the shop must be gone before the next drag.
void Keeper::Buy(std::string_view slot) {
    game.Tap(fmt::format("Care/{}/Buy", slot));
    game.Tap("Shop/Buy");
    game.Tap("Shop/Close");
    game.WaitUntilGone("Dialogs/Shop");
}

// Each species is groomed once, and each day the first guest gets one of the pastimes.
void Keeper::Spoil(const Pen& pen) {
    constexpr std::array Pastimes{&Keeper::GiveTreat, &Keeper::PlayWithToy, &Keeper::Pet};
    const int today = Record().Days();
    // Storing today at once limits the pastime to the first pen spoilt that day, even if the
    // pastime finds nothing to do. Day 7 gives 7 % 3 = 1, the toy.
    if (std::exchange(lastSpoiltOnDay, today) != today) (this->*Pastimes[today % Pastimes.size()])(pen);
    if (groomed.insert(pen->GetAnimalType()).second) Groom(pen);
}

void Keeper::GiveTreat(const Pen& pen) {
    const auto treat = pen->Settings()->TreatItem();
    if (!IsInStock(treat) && Record().CanAfford(treat->Price())) Buy("Treat");
    // Stock is checked again because the purchase is skipped when money is short; the guest then
    // goes without.
    if (!IsInStock(treat)) return;
    game.Drag("Care/Treat/Item", GuestOf(pen));
    game.WaitUntil("the treat is eaten", [&] { return pen->UsedTreat(); });
    WaitForCareScreen();
}

void Keeper::Pet(const Pen& pen) {
    game.Drag("Care/Pet/Item", GuestOf(pen));
    game.Stroke(GuestOf(pen), BarFilled());
    WaitForCareScreen();
}

void Keeper::Groom(const Pen& pen, const std::function<void(const Testing::Thing& tool)>& atEachStep) {
    constexpr std::array Shower{"Shower/Wet", "Shower/Soap", "Shower/Rinse", "Shower/Dry"};
    constexpr std::array CatCare{"CatCare/Ears", "CatCare/Brush", "CatCare/Powder", "CatCare/Comb"};
    game.Drag("Care/Groom/Item", GuestOf(pen));
    // Both lists must keep the same length, or the two arrays would differ in type and the
    // conditional would not compile. Every animal but a cat gets the shower.
    for (const char* slot : pen->GetAnimalType() == AnimalType::Cat ? CatCare : Shower) {
        const Testing::Thing tool = fmt::format("{}/Item", slot);
        game.WaitFor(tool);
        // The callback is optional and runs once the tool is there but before it is used.
        if (atEachStep) atEachStep(tool);
        game.Rub(tool, GuestOf(pen), BarFilled());
    }
    WaitForCareScreen();
}

void Keeper::PlayWithToy(const Pen& pen) {
    const Testing::Thing toy = pen->GetEnclosure()->InteractableObjects().front()->GetSceneObject();
    // An unreachable toy ends the pastime with the care screen still open, as the caller expects.
    if (!game.CanReach(toy)) return;
    game.Tap(toy);
    game.WaitUntil("the play is over", BarFilled());
    WaitForCareScreen();
}

void Keeper::WaitForCareScreen() {
    game.WaitForMenu("Care");
    // The menu alone is not enough: the minigame must also be back in its waiting state before the
    // next tool is used.
    game.WaitUntil("the care screen waits",
                   [] { return MinigameRuntimeManager::Current()->State()->Name() == "Wait"; });
}

Testing::Driver::Predicate Keeper::BarFilled() {
    // Without this wait the predicate would hold before the bar had even appeared, and the stroke
    // or rub would end at once. The button's going out of reach then marks the end.
    game.WaitFor("Progress/Back");
    return [] { return !Testing::Driver::CanReach("Progress/Back"); };
}

}  // namespace Nestwell
