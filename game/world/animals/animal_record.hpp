/*
 * Holds what is saved about a guest, and about whether a variant is unlocked. A guest's record has
 * plain values such as name and gender beside references to its settings, enclosure and mission.
 * Its tie to the spawned animal is a single weak pointer, from which both controller and agent are
 * reached. The variant's record takes its flag from the settings once and then changes it on its
 * own.
 */
#pragma once

#include "framework/foundation/database/asset_ref.hpp"
#include "game/model/record_ref.hpp"
#include "game/world/agents/agent_record.hpp"
#include "game/world/animals/animal_settings.hpp"

namespace Nestwell::GameLogic::Animals {

struct AnimalAttributes {
    // Both bounds are allowed values, which gives four levels.
    static constexpr int MinSatisfaction = 1;
    static constexpr int MaxSatisfaction = 4;

    static void Describe(Engine::Type<AnimalAttributes>& type);

    int satisfaction = MinSatisfaction;
};

// One guest.
class AnimalRecord final : public Agent::AbstractAgentRecord, public std::enable_shared_from_this<AnimalRecord> {
public:
    static void Describe(Engine::Type<AnimalRecord>& type);

    AnimalRecord(Engine::Handle<AnimalSettings> settings, std::string name, Gender gender,
                 AnimalAttributes attributes = {});
    // Used when loading: the members start from their defaults, and the fields named in Describe
    // are there for the reader to fill.
    explicit AnimalRecord(Kavo::Serialization::ForReading reading) : AbstractAgentRecord(reading) {}

    Engine::Handle<AnimalSettings> Settings() const { return animalSettings; }
    Gender GetGender() const { return gender; }
    // A localization id and not text for the player; GetLocalizedName looks it up.
    const std::string& RawName() const { return name; }
    std::string GetLocalizedName() const;
    const AnimalAttributes& Attributes() const { return attributes; }
    int Satisfaction() const { return attributes.satisfaction; }

    // These three are empty while the animal is not spawned.
    std::shared_ptr<IAgentController> Controller() const override;
    // The result keeps the controller alive while it is held. Keep it and test it, as a second
    // call may come back empty.
    std::shared_ptr<AnimalController> GetAnimalController() const { return controller.lock(); }
    Engine::Handle<IAgent> Agent() const override;
    void SetController(const std::shared_ptr<IAgentController>& value) override;

    std::shared_ptr<EnclosureRecord> Enclosure() const { return enclosure.Record(); }
    void SetEnclosure(const std::shared_ptr<EnclosureRecord>& value) { enclosure.SetRecord(value); }
    std::shared_ptr<MissionRecord> Mission() const { return mission.Record(); }
    void SetMission(const std::shared_ptr<MissionRecord>& value) { mission.SetRecord(value); }

    // Null unless its enclosure is in the scene and has that point.
    const Spawnpoint* GetSpawnpoint() const;
    void SetSpawnpoint(const Spawnpoint* value);

    // Refuses a change that would leave the range. A spawned animal shows the points either way.
    bool AddRemoveSatisfaction(int points);
    void GiveTreat(const std::shared_ptr<ItemRecord>& treatItem);
    // Satisfaction does not wear off overnight.
    void OnDayCycled() {}

private:
    AnimalAttributes attributes;
    std::string name;
    Kavo::Database::AssetRef<AnimalSettings> animalSettings;
    EnclosureRecordRef enclosure;
    MissionRecordRef mission;
    // The point's guid and not a pointer, so it can be saved and kept while the enclosure is out
    // of the scene. No value means that no point is assigned.
    std::optional<std::string> spawnpointId;
    Gender gender = Gender::Male;
    // Weak because AnimalManager owns the controllers: when the last owner lets go, the record
    // counts as not spawned without being told.
    std::weak_ptr<AnimalController> controller;
};

// Whether the player has unlocked a variant.
class AnimalSettingsRecord final : public Kavo::Serialization::SerializedUnique {
public:
    static void Describe(Engine::Type<AnimalSettingsRecord>& type);

    // The settings must not be null, as their flag is read here. SetUnlocked later changes this
    // copy and leaves the asset as it was.
    explicit AnimalSettingsRecord(Engine::Handle<AnimalSettings> settings)
        : animalSettings(settings), unlocked(settings->Unlocked()) {}
    explicit AnimalSettingsRecord(Kavo::Serialization::ForReading reading) : SerializedUnique(reading) {}

    Engine::Handle<AnimalSettings> Settings() const { return animalSettings; }
    bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool value) { unlocked = value; }

private:
    Kavo::Database::AssetRef<AnimalSettings> animalSettings;
    // This default matters only for a record being loaded, until its saved flag is read.
    bool unlocked = false;
};

}  // namespace Nestwell::GameLogic::Animals
