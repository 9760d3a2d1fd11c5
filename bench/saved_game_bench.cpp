/*
 * Times saving and loading a player's record as it looks late in the game. Databases writes the
 * content as YAML text, so no shipped content is needed, and LateGame registers the modules, adds
 * that text and fills the player's record from it. SaveGame changes the record and syncs the store
 * in each pass, while LoadGame reads a record again and again. Both report the number of guests
 * and the length of the stored text next to the time.
 */
#include <benchmark/benchmark.h>

#include "bench/scratch_folder.hpp"
#include "engine/assets/content.hpp"
#include "engine/module.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/text/utf8.hpp"
#include "framework/foundation/module.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"
#include "framework/statemachine/module.hpp"
#include "game/model/assets.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/player/local_player.hpp"
#include "game/module.hpp"
#include "game/world/collectibles/collectible_record.hpp"

namespace {

using namespace Nestwell;

constexpr int Buildings = 8;
constexpr int EnclosuresPerBuilding = 4;

// `count` copies of the text, each with its number in place of "{0}".
std::string Numbered(int count, std::string_view text) {
    // Numbered(2, "{id: toy-{0}}") gives "[{id: toy-0}, {id: toy-1}]". A count of zero gives "[]",
    // an empty YAML list.
    std::vector<std::string> entries;
    for (int number = 0; number < count; ++number)
        entries.push_back(Engine::Utf8::Replace(text, "{0}", std::to_string(number)));
    return fmt::format("[{}]", fmt::join(entries, ", "));
}

std::string Databases() {
    // The toys are numbered before the enclosures' text is put together, so their "{0}" is gone
    // when the outer call replaces its own. Each enclosure thus has toy-0 and toy-1, whatever its
    // own number. The same holds one level up, where each building has enclosure-0 to enclosure-3.
    const std::string enclosures = Numbered(
        EnclosuresPerBuilding, "{id: enclosure-{0}, interactableObjects: " + Numbered(2, "{id: toy-{0}}") + "}");
    const std::string levels = Numbered(6, "{name: Level {0}, type: UpgradeState, level: {0}}");
    const std::string buildings =
        Numbered(Buildings, "{id: building-{0}, isUnlockedByDefault: true, enclosures: " + enclosures +
                                ", states: " + levels + "}");
    // Doubled braces come out as single ones. The inserted lists keep theirs single, since format
    // does not parse its arguments again.
    return fmt::format(R"(
type: RuntimeDatabaseManager
databases:
  - BuildingDatabase: {{assets: {}}}
  - ItemDatabase: {{assets: {}}}
  - QuestDatabase: {{assets: {}}}
  - AnimalDatabase: {{assets: [{{id: beagle, animalType: Dog}}]}}
  - OwnerDatabase: {{assets: [{{id: family, ownerName: Owner.Name.Family.1}}]}}
  - MissionDatabase:
      assets:
        - {{id: holiday, animalType: Dog, numAnimals: [2, 2], randomAnimalName: false, animalName: Animal.Name.Dog.Male.1,
           ownerSetup: {{random: true, randomName: false}}}}
)",
                       buildings, Numbered(16, "{id: item-{0}}"),
                       Numbered(4, "{id: quest-{0}, chain: {0}, goals: [SatisfactionGoal]}"));
}

// Eight buildings of four enclosures with two toys and two guests each, and a full inventory.
struct LateGame {
    LateGame() {
        Engine::Register(application);
        Kavo::RegisterFoundation(application);
        Kavo::RegisterStateMachine(application);
        RegisterGame(application);
        // The databases have to be in the content before the player is loaded and the assets are
        // searched below.
        application.Service<Engine::Content>().AddFile("resources/RuntimeDatabaseManager.yaml", Databases());
        player.Load();

        const auto any = [](const auto&) { return true; };
        for (const auto& building : FindAssets<BuildingSettings>(any)) Fill(building);
        for (const auto& quest : FindAssets<QuestSettings>(any)) player.AcceptQuest(QuestRecord::Create(quest));
        for (const auto& item : FindAssets<ItemSettings>(any)) {
            // The inventory and the collectible each get a record of their own for the same item.
            player.AddItem(std::make_shared<ItemRecord>(item));
            player.AddCollectible(std::make_shared<CollectibleRecord>(Engine::Vector3(), Engine::Quaternion(),
                                                                      std::make_shared<ItemRecord>(item), false));
        }
    }

    void Fill(Engine::Handle<BuildingSettings> building) {
        for (const auto& settings : building->Enclosures()) {
            const auto enclosure =
                player.Record()->Buildings().LoadOrCreateRecord(building)->LoadOrCreateEnclosure(settings);
            for (const auto& toy : settings->InteractableObjects()) enclosure->LoadOrCreateInteractableObject(toy);
            // The only mission in the databases brings two animals, so 8 buildings of 4 enclosures
            // come to 64 guests.
            MissionManager::StartRandomMission(player, enclosure);
        }
    }

    void Report(benchmark::State& state) const {
        state.counters["guests"] = player.Record()->Animals().Count();
        state.counters["text"] =
            static_cast<double>(Kavo::Platform::PreferenceStoreManager::GetString("PlayerRecord").size());
    }

    // Declared before the application, whose settings take its path. It is also destroyed after
    // it, so the folder goes only once the application is gone.
    ScratchFolder folder;
    Engine::Application application{{.dataFolder = folder.path}};
    LocalPlayer& player = LocalPlayer::Instance();
};

// To the synced disk: the save's own part of a frame, and the writer's.
void SaveGame(benchmark::State& state) {
    const LateGame game;
    // The store would skip a game that has not changed.
    for (auto _ : state) {
        // The game is const, but its player is a reference, so what it refers to can still change.
        game.player.AddCredits(1, false);
        Engine::Preferences().Sync();
    }
    game.Report(state);
}
BENCHMARK(SaveGame)->Unit(benchmark::kMillisecond);

void LoadGame(benchmark::State& state) {
    const LateGame game;
    // The loaded record is dropped after each pass and does not replace the player's.
    for (auto _ : state) benchmark::DoNotOptimize(LocalPlayer::LoadRecord());
    game.Report(state);
}
BENCHMARK(LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace
