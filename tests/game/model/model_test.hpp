#pragma once

#include "game/model/missions/mission_manager.hpp"
#include "game/model/quests/quest_manager.hpp"
#include "tests/support/small_game.hpp"

namespace Nestwell {

// Writes down, in order, what is announced and each time the game is written to the store.
class Journal : public Engine::Tracked {
public:
    Journal() {
        Note<Kavo::EventSystems::Events::PreferenceStoreEvent>("save");
        Note<PlayerInitializedEvent>("initialized");
        Note<PlayerShutdownEvent>("shutdown");
        Note<PlayerRecordEvent>("record");
        Note<ItemAddedEvent>("item added");
        Note<ItemRemovedEvent>("item removed");
        Note<PlayerGiveFoodEvent>("food");
        Note<PlayerGiveTreatEvent>("treat");
        Note<BuildingUnlockEvent>("unlock");
        Note<BuildingUpgradeEvent>("upgrade");
        Note<QuestStarted>("quest started");
        Note<QuestChangedEvent>("quest changed");
        Note<QuestSucceeded>("quest succeeded");
        Note<QuestFinished>("quest finished");
    }

    // The entries since the last call, with commas between them.
    std::string Take() { return fmt::to_string(fmt::join(std::exchange(entries, {}), ", ")); }

private:
    template <class Event>
    void Note(const char* entry) {
        Kavo::EventSystems::EventSystem::Instance().AddListener<Event>(
            Engine::Bind(this, [this, entry] { entries.push_back(entry); }));
    }

    std::vector<std::string> entries;
};

// A new game in the small world.
class ModelTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        journal.Take();
    }

    // Two dogs, for two days.
    std::shared_ptr<MissionRecord> Offer() {
        MissionManager::StartMission(player, game.Enclosure("kennel"), FindAsset<MissionSettings>("pair"));
        return game.screens.dialogs.back().mission;
    }

    std::shared_ptr<MissionRecord> MoveIn() {
        const auto stay = Offer();
        game.screens.Close();
        journal.Take();
        return stay;
    }

    Testing::SmallGame game;
    LocalPlayer& player = game.player;
    Journal journal;
};

}  // namespace Nestwell
