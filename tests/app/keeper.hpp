#pragma once

#include <set>

#include "game/model/player/local_player.hpp"
#include "game/world/animals/animal_type.hpp"
#include "tests/support/driver.hpp"

namespace Nestwell {

// Runs the boarding house by input alone. It reads the player's record to decide what to do, and never writes it.
class Keeper {
public:
    using Pen = std::shared_ptr<EnclosureRecord>;
    using House = std::shared_ptr<BuildingRecord>;

    explicit Keeper(Testing::Driver& game) : game(game) {}

    static PlayerRecord& Record() { return *LocalPlayer::Instance().Record(); }
    // The one with the cheapest unlock or upgrade. None once everything is built.
    static House NextToBuild();

    // From any screen, welcoming every guest and taking every payment on the way.
    void ReturnToDisplay();

    // These begin and end on the display.
    // Gathers finds, prizes and rewards, and builds what it can afford.
    void SeeToTheHouse();
    // Builds what it can and spends the rest on treats, keeping nothing back for food.
    void SpendEverything();
    void DoAllChores() { MakeRound(false); }
    // The chores, and some pastimes.
    void LookAfterGuests() { MakeRound(true); }
    void EndDay();

    // From the display to the care screen.
    void Open(const Pen& pen);

    // These begin and end on the pen's care screen.
    void DoChores(const Pen& pen);
    void Buy(std::string_view slot);
    void GiveTreat(const Pen& pen);
    void PlayWithToy(const Pen& pen);
    void Pet(const Pen& pen);
    // Through every step of the wash or the grooming, and back. `atEachStep` runs as each step waits for its tool.
    void Groom(const Pen& pen, const std::function<void(const Testing::Thing& tool)>& atEachStep = {});

private:
    void TakeWayOut();
    void TapOnTheGrounds(const Testing::Thing& thing);
    void WaitForTheDisplayToSettle();
    void WaitForCareScreen();
    void MakeRound(bool spoils);
    void Spoil(const Pen& pen);
    void CollectFinds();
    void CollectQuestRewards();
    void SpinWheel();
    void Build(int keptForFood);
    void BuyAllTreatsFor(const Pen& pen);
    void FindCredits(int wanted);
    void BuildNextStageOf(const House& house);
    Testing::Driver::Predicate BarFilled();

    Testing::Driver& game;
    std::set<AnimalType> groomed;
    int lastSpoiltOnDay = 0;
};

}  // namespace Nestwell
