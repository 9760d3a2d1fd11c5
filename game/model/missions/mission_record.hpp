#pragma once

#include "framework/foundation/database/asset_ref.hpp"
#include "framework/foundation/serialization/serialized_unique.hpp"
#include "game/model/missions/mission_settings.hpp"
#include "game/model/record_ref.hpp"

namespace Nestwell::GameLogic::Missions {

enum class MissionAcceptResult { Accepted, Denied, Failed };
enum class MissionFinishError { None = 0, StillDaysLeft = 2, AlreadyFinished = 2 };

// One guest stay. It is in the saved game from its acceptance until it is paid.
class MissionRecord final : public Kavo::Serialization::SerializedUnique {
public:
    using AnimalDelegate = std::function<void(const std::shared_ptr<AnimalRecord>&)>;

    static void Describe(Engine::Type<MissionRecord>& type);

    MissionRecord(Engine::Handle<MissionSettings> settings, std::shared_ptr<EnclosureRecord> enclosure,
                  const std::vector<std::shared_ptr<AnimalRecord>>& guests, std::shared_ptr<OwnerRecord> owner,
                  std::shared_ptr<OwnerRecord> newOwner, int duration);
    explicit MissionRecord(Kavo::Serialization::ForReading reading) : SerializedUnique(reading) {}

    Engine::Handle<MissionSettings> Settings() const { return missionSettings.Asset(); }
    // Who brought the guests, and who fetches them.
    const std::shared_ptr<OwnerRecord>& Owner() const { return owner; }
    const std::shared_ptr<OwnerRecord>& NewOwner() const { return newOwner; }
    std::shared_ptr<EnclosureRecord> Enclosure() const { return enclosure.Record(); }
    void SetEnclosure(std::shared_ptr<EnclosureRecord> value) { enclosure.SetRecord(std::move(value)); }

    int Duration() const { return duration; }
    // 1 on arrival.
    int CurrentDay() const { return currentDay; }
    void SetCurrentDay(int value) { currentDay = value; }
    int DaysLeft() const;
    MissionFinishError CanFinish() const;
    void OnDayCycled();

    const std::vector<AnimalRecordRef>& Animals() const { return animals; }
    // Null for an index that has no guest.
    std::shared_ptr<AnimalRecord> GetAnimal(int index) const;
    bool AddAnimal(std::shared_ptr<AnimalRecord> animal);
    bool RemoveAnimal(std::shared_ptr<AnimalRecord> animal);
    // The callback may change the list of guests.
    void ForEachAnimal(const AnimalDelegate& callback) const;
    // Rounded down; 0 without guests.
    int AverageSatisfaction() const;

    float BonusMultiplier() const { return bonusMultiplier; }
    void SetBonusMultiplier(float value) { bonusMultiplier = value; }
    int GetReward() const;

    std::string GetLocalizedAnimalNames() const;
    std::string GetLocalizedBriefing() const;
    std::string GetLocalizedDebriefing() const;
    // Picks, among the ways of saying the farewell that the guests' satisfaction earns, one that was not told lately,
    // and remembers it there. Until then, and once the satisfaction earns another, the farewell is its first way.
    void ChooseFarewell(ToldOffers& told);

private:
    Kavo::Database::AssetRef<MissionSettings> missionSettings;
    std::vector<AnimalRecordRef> animals;
    EnclosureRecordRef enclosure;
    std::shared_ptr<OwnerRecord> owner;
    std::shared_ptr<OwnerRecord> newOwner;
    int duration = 0;
    int currentDay = 1;
    float bonusMultiplier = 1;

    std::string farewell;

    std::string DebriefingId() const;
    std::string FarewellId() const;
};

}  // namespace Nestwell::GameLogic::Missions
