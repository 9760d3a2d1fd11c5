/*
 * Applies changes to a saved game and lets the rest of the game know about them. Credit, inventory
 * and day changes go out as events that carry the record's player, while missions and building
 * upgrades are reported as quest progress. Coins, purchases and upgrades all end in one credit
 * setter, which sends the credit event. Items and missions are first offered to their table, and a
 * refusal ends the method before anything is sent. Describe lists what is stored, and the two byte
 * array methods write and read the record.
 */
#include "game/model/player/player_record.hpp"

#include "engine/core/log.hpp"
#include "framework/foundation/extensions/list_extension.hpp"
#include "framework/foundation/serialization/binary_formatter.hpp"
#include "game/model/assets.hpp"
#include "game/model/game_settings.hpp"
#include "game/model/quests/quest_manager.hpp"
#include "game/model/saturating.hpp"
#include "game/world/collectibles/collectible_record.hpp"
#include "game/world/upgrades/building_statemachine.hpp"

namespace Nestwell::GameLogic::Player {
namespace {

using Engine::DateTime;
using Engine::Handle;
using Kavo::Extensions::ListExtension::FindFirstOrDefault;
namespace BinaryFormatter = Kavo::Serialization::BinaryFormatter;

// The mission goal's controller reads the same two keys, "record" and "trigger", so they must stay
// in step with it.
void ReportMission(const std::shared_ptr<MissionRecord>& mission, const char* trigger) {
    QuestManager::ReportQuestProgress(
        QuestProgress::Create<MissionGoal>(1)->AddParameter("record", mission)->AddParameter("trigger", trigger));
}

// The report carries the building itself, not its level. Call this after the change, because goals
// with a target level read the level from the building.
void ReportUpgrade(const std::shared_ptr<BuildingRecord>& building) {
    QuestManager::ReportQuestProgress(QuestProgress::Create<UpgradeGoal>(1)->AddParameter("record", building));
}

}  // namespace

// The player pointer is not listed, so a loaded record has no player until SetPlayer is called.
void PlayerRecord::Describe(Engine::Type<PlayerRecord>& type) {
    Kavo::Serialization::Serializable(type)
        .Base<SerializedUnique>()
        .Field("name", &PlayerRecord::name)
        .Field("gender", &PlayerRecord::gender)
        .Field("credits", &PlayerRecord::credits)
        .Field("dayCreditsEarned", &PlayerRecord::dayCreditsEarned)
        .Field("dayCreditsSpent", &PlayerRecord::dayCreditsSpent)
        .Field("days", &PlayerRecord::days)
        .Field("animals", &PlayerRecord::animals, Engine::Required)
        .Field("newAnimalTypes", &PlayerRecord::newAnimalTypes)
        .Field("creationTime", &PlayerRecord::creationTime)
        .Field("timeStamp", &PlayerRecord::timeStamp)
        .Field("buildings", &PlayerRecord::buildings, Engine::Required)
        .Field("missions", &PlayerRecord::missions, Engine::Required)
        .Field("items", &PlayerRecord::items, Engine::Required)
        .Field("collectibles", &PlayerRecord::collectibles, Engine::Required)
        .Field("nextCollectibleSpawnTime", &PlayerRecord::nextCollectibleSpawnTime)
        .Field("tutorials", &PlayerRecord::tutorials, Engine::Required)
        .Field("animalSettings", &PlayerRecord::animalSettings, Engine::Required)
        .Field("quests", &PlayerRecord::quests, Engine::Required)
        .Field("nextSpinTime", &PlayerRecord::nextSpinTime)
        .Field("lastSpinInstantBoostIngameDay", &PlayerRecord::lastSpinInstantBoostIngameDay)
        .Field("numCollectedItems", &PlayerRecord::numCollectedItems)
        .Field("instantVideoTime", &PlayerRecord::instantVideoTime)
        .Field("instantVideoPlays", &PlayerRecord::instantVideoPlays)
        .Field("toldOffers", &PlayerRecord::toldOffers);
}

// The clock is read once for all five times, so they are equal in a new game. A record that is
// being loaded uses the other constructor and skips this body.
PlayerRecord::PlayerRecord(int initialCredits) : credits(initialCredits) {
    timeStamp = creationTime = nextSpinTime = nextCollectibleSpawnTime = instantVideoTime = DateTime::Now();
    Kavo::EventSystems::EventSystem::Instance().AddListener(this, &PlayerRecord::HandlePreferenceStoreEvent);
}

ToldOffers& PlayerRecord::Told() {
    if (!toldOffers) toldOffers = std::make_shared<ToldOffers>();
    return *toldOffers;
}

// Listeners get the kind of change and the player but no values, so the fields must be up to date
// before this is called.
void PlayerRecord::SendEvent(ChangeType type) const {
    Send<PlayerRecordEvent>([&](PlayerRecordEvent& event) {
        event.Type = type;
        event.Player = player;
    });
}

template <class Event>
void PlayerRecord::SendInventoryEvent(std::shared_ptr<ItemRecord> item) const {
    Send<Event>([&](Event& event) {
        event.Type = ChangeType::Inventory;
        event.Player = player;
        event.Item = std::move(item);
    });
}

// The day's earnings are raised before SetCredits, because that sends the event and a listener may
// read both numbers. With 100 credits, adding 50 gives 150 either way, but the earnings grow by 50
// only if the credits were not granted.
void PlayerRecord::AddCredits(int amount, bool granted) {
    if (!granted) dayCreditsEarned = Saturating::Add(dayCreditsEarned, amount);
    SetCredits(Saturating::Add(credits, amount));
}

void PlayerRecord::SetCredits(int value) {
    credits = value;
    SendEvent(ChangeType::Credits);
}

// Pays the whole amount or changes nothing. With 100 credits, a cost of 100 succeeds and leaves 0,
// while 101 is refused without an event or a change to the day's spending.
bool PlayerRecord::TryRemoveCredits(int amount) {
    if (!CanAfford(amount)) return false;
    dayCreditsSpent = Saturating::Add(dayCreditsSpent, amount);
    SetCredits(Saturating::Subtract(credits, amount));
    return true;
}

// A coin never enters the item table and sends no item event. It is paid out as count times price,
// so 3 coins priced at 10 add 30 credits, which count as earned.
bool PlayerRecord::AddItem(std::shared_ptr<ItemRecord> item) {
    if (item && item->GetComponent<CoinComponent>()) {
        AddCredits(Saturating::Multiply(item->Count(), item->ItemSettings()->Price()), false);
        return true;
    }
    // Copied into the table rather than moved, because the event below still needs the pointer.
    if (!items.Add(item)) return false;
    SendInventoryEvent<ItemAddedEvent>(std::move(item));
    return true;
}

bool PlayerRecord::RemoveItem(std::shared_ptr<ItemRecord> item) {
    if (!items.Remove(item)) return false;
    SendInventoryEvent<ItemRemovedEvent>(std::move(item));
    return true;
}

// With a limit of 5, a fifth collectible still fits and a sixth does not.
bool PlayerRecord::CanAddCollectible() const { return std::ssize(collectibles) < GameSettings::MaxCollectiblesSpawn(); }

bool PlayerRecord::AddCollectible(std::shared_ptr<CollectibleRecord> collectible) {
    // Duplicates are recognised by pointer, so one record cannot take up two places.
    if (!CanAddCollectible() || std::ranges::find(collectibles, collectible) != collectibles.end()) return false;
    collectibles.push_back(std::move(collectible));
    return true;
}

bool PlayerRecord::RemoveCollectible(std::shared_ptr<CollectibleRecord> collectible) {
    return std::erase(collectibles, collectible) > 0;
}

// Removal comes first and decides: a collectible that is no longer listed yields no item, so
// collecting it twice pays once.
bool PlayerRecord::OnCollectedItem(std::shared_ptr<CollectibleRecord> collectible) {
    return RemoveCollectible(collectible) && AddItem(collectible->GetItemRecord());
}

// Compares pointers, so a separate item record with the same contents does not match.
std::shared_ptr<CollectibleRecord> PlayerRecord::TryGetCollectible(const std::shared_ptr<ItemRecord>& item) const {
    return FindFirstOrDefault(collectibles, [&](const auto& each) { return each->GetItemRecord() == item; });
}

std::shared_ptr<CollectibleRecord> PlayerRecord::TryGetCollectible(const std::string& spawnpointGuid) const {
    return FindFirstOrDefault(collectibles,
                              [&](const auto& each) { return each->SpawnpointSettingsId() == spawnpointGuid; });
}

// Joins the kinds of all unlocked buildings as flags: kinds 1 and 4 give 5. Without an unlocked
// building the result is the empty value.
AnimalType PlayerRecord::UnlockedAnimalTypes() {
    const auto isUnlocked = [this](Handle<BuildingSettings> each) {
        return buildings.LoadOrCreateRecord(each)->IsUnlocked();
    };
    AnimalType kinds{};
    for (const auto& settings : FindAssets<BuildingSettings>(isUnlocked)) kinds |= settings->GetAnimalType();
    return kinds;
}

// A species that its own settings unlock needs no entry in the player's table. A null species
// counts as locked.
bool PlayerRecord::IsAnimalUnlocked(Handle<Nestwell::AnimalSettings> species) {
    return species && (species->Unlocked() || animalSettings.IsUnlocked(species));
}

void PlayerRecord::UnlockAnimals(const std::vector<Handle<Nestwell::AnimalSettings>>& species) {
    for (const auto& each : species) {
        if (each) animalSettings.CreateOrLoad(each)->SetUnlocked(true);
    }
}

bool PlayerRecord::AddAnimal(std::shared_ptr<AnimalRecord> animal) { return animals.Add(std::move(animal)); }

bool PlayerRecord::RemoveAnimal(std::shared_ptr<AnimalRecord> animal) {
    // Done before the table lets go of the animal, so that its enclosure does not keep one that
    // the player no longer has.
    if (const auto enclosure = animal->Enclosure()) enclosure->RemoveAnimal(animal);
    return animals.Remove(std::move(animal));
}

bool PlayerRecord::TryRemoveAnimal(std::shared_ptr<AnimalRecord> animal) {
    // Read before the pointer is moved away below. An animal without settings counts as not
    // unique.
    const bool isUnique = animal->Settings() && animal->Settings()->Unique();
    return !isUnique && RemoveAnimal(std::move(animal));
}

bool PlayerRecord::AddMission(std::shared_ptr<MissionRecord> mission) {
    if (!missions.Add(mission)) return false;
    ReportMission(mission, "accept");
    return true;
}

// Any successful removal is reported as "finish", whatever led to it.
bool PlayerRecord::RemoveMission(std::shared_ptr<MissionRecord> mission) {
    if (!missions.Remove(mission)) return false;
    ReportMission(mission, "finish");
    return true;
}

// The quest is dereferenced at once, so it must not be null.
bool PlayerRecord::AddQuest(std::shared_ptr<QuestRecord> quest) {
    return quests.CanAddQuest(*quest) && quests.Add(quest);
}

void PlayerRecord::UnlockBuildings(AnimalType type) {
    // Example with flags: a building of kinds 3 (1 and 2) is taken for type 7, but not for type 1,
    // since its kind 2 lies outside.
    const auto isWithin = [type](Handle<BuildingSettings> each) { return Engine::HasAll(type, each->GetAnimalType()); };
    for (const auto& settings : FindAssets<BuildingSettings>(isWithin)) {
        const auto building = buildings.LoadOrCreateRecord(settings);
        building->SetUnlocked(true);
        EnqueueNewAnimalType(settings->GetAnimalType());
        ReportUpgrade(building);
    }
}

// The last two errors are flags and can occur together: an upgrade that is already unlocked and
// costs 500, with 300 credits at hand, gives both. Without an upgrade record there is nothing more
// to test, so that error comes alone.
UpgradeError PlayerRecord::CanUpgradeBuilding(const std::shared_ptr<BuildingRecord>& building,
                                              Handle<UpgradeState> state) const {
    const auto upgrade = building->TryGetUpgradeStateRecord(state);
    if (!upgrade) return UpgradeError::UpgradeNotAvailable;
    auto error = UpgradeError::None;
    if (!CanAfford(state->Costs())) error |= UpgradeError::NotEnoughCredits;
    if (upgrade->Unlocked()) error |= UpgradeError::AlreadyUpgraded;
    return error;
}

UpgradeError PlayerRecord::UpgradeBuilding(std::shared_ptr<BuildingRecord> building, Handle<UpgradeState> state) {
    const UpgradeError error = CanUpgradeBuilding(building, state);
    if (error == UpgradeError::None) UpgradeBuildingNoCheck(std::move(building), state);
    return error;
}

// Payment comes after the lookup, so an upgrade that the building does not have costs nothing.
void PlayerRecord::UpgradeBuildingNoCheck(std::shared_ptr<BuildingRecord> building, Handle<UpgradeState> state) {
    const auto upgrade = building->TryGetUpgradeStateRecord(state);
    if (!upgrade) return;
    TryRemoveCredits(state->Costs());
    building->UnlockUpgrade(upgrade);
    ReportUpgrade(building);
}

// The event goes last, so listeners see the new day with both daily totals at zero. A new game
// starts on day 1, and its first cycle makes that 2.
void PlayerRecord::OnDayCycled() {
    buildings.ForEach([](const auto& building) { building->ForEachEnclosure(&EnclosureRecord::OnDayCycled); });
    animals.ForEach(&AnimalRecord::OnDayCycled);
    missions.ForEach(&MissionRecord::OnDayCycled);
    dayCreditsEarned = 0;
    dayCreditsSpent = 0;
    days = Saturating::Add(days, 1);
    SendEvent(ChangeType::Days);
}

// Compares calendar dates, not hours passed: a play at 23:59 no longer counts at 00:00. The stored
// time is left alone, as only a real play may move it.
void PlayerRecord::UpdateInstantVideoPlays() {
    if (DateTime::Now().Date() != instantVideoTime.Date()) instantVideoPlays = 0;
}

// The reset must run before the new time is stored, because it compares with the old one. After 3
// plays yesterday, the first one today takes the count to 0 and then to 1.
void PlayerRecord::InstantVideoPlayed() {
    UpdateInstantVideoPlays();
    instantVideoPlays = Saturating::Add(instantVideoPlays, 1);
    instantVideoTime = DateTime::Now();
}

// With 3 videos allowed, 2 plays today leave room for one more and 3 do not.
bool PlayerRecord::CanWatchInstantVideo(int allowedVideosPerDay) {
    UpdateInstantVideoPlays();
    return instantVideoPlays < allowedVideosPerDay;
}

Engine::Bytes PlayerRecord::ToByteArray() const { return BinaryFormatter::Serialize(*this); }

std::shared_ptr<PlayerRecord> PlayerRecord::FromByteArray(Engine::ByteView bytes) {
    // Only serialization errors turn into null. Any other exception reaches the caller.
    try {
        return BinaryFormatter::Deserialize<PlayerRecord>(bytes);
    } catch (const Kavo::Serialization::SerializationException& error) {
        Engine::Log::Exception(error);
        return nullptr;
    }
}

// The other record serves the log line alone and may be null; nothing is copied from it.
PlayerRecord& PlayerRecord::MergeRecord(const PlayerRecord* other) {
    Engine::Log::Info(fmt::format("Merging with {}", other ? "cloudsave" : "null"));
    SendEvent(ChangeType::None);
    return *this;
}

}  // namespace Nestwell::GameLogic::Player
