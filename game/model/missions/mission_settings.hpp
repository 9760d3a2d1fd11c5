#pragma once

#include <span>
#include <vector>

#include "framework/foundation/database/object_database.hpp"
#include "framework/foundation/math/min_max.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::GameLogic::Missions {

// The pattern from which a guest stay is rolled. Texts and names are localization ids.
class MissionSettings final : public Kavo::Database::IdAsset {
public:
    struct OwnerSetup {
        static void Describe(Engine::Type<OwnerSetup>& type);

        bool random = false;
        Engine::Handle<OwnerSettings> owner;
        OwnerType type{-1};
        Nestwell::Gender gender{-1};
        bool randomName = true;
    };

    static void Describe(Engine::Type<MissionSettings>& type);

    // A unique stay is never chosen at random.
    bool Unique() const { return unique; }
    const std::string& Briefing() const { return briefing; }
    bool CanBeSkipped() const { return canBeSkipped; }
    Kavo::General::MinMaxInt Duration() const { return duration; }
    Nestwell::Gender Gender() const { return gender; }
    // Unlike the other ranges, this leaves out its upper end.
    Kavo::General::MinMaxInt NumAnimals() const { return numAnimals; }
    Kavo::General::MinMaxInt Satisfaction() const { return satisfaction; }
    bool RandomAnimal() const { return randomAnimal; }
    Nestwell::AnimalType AnimalType() const { return animalType; }
    Engine::Handle<AnimalSettings> Animal() const { return animal; }
    bool RandomAnimalName() const { return randomAnimalName; }
    const std::string& AnimalName() const { return animalName; }
    bool UseDefaultReward() const { return useDefaultReward; }
    int RewardCredits() const { return rewardCredits; }

    std::string GetDebriefingLocaId(int averageSatisfaction) const;
    using Coats = std::vector<Engine::Handle<AnimalSettings>>;

    // The unlocked species of those kinds that a random draw picks from, in database order.
    Coats CandidateAnimals(IPlayer& player, Nestwell::AnimalType kinds) const;
    // An unlocked species of those kinds. When there is none: an error, and the fixed species, which may be empty.
    // It prefers one that no list of `avoided` holds; when each is held, the last list is let go first.
    Engine::Handle<AnimalSettings> GetRandomAnimal(IPlayer& player, Nestwell::AnimalType kinds,
                                                   std::span<const Coats> avoided = {}) const;

    using Owners = std::vector<Engine::Handle<OwnerSettings>>;

    // The owners that a random owner setup picks from, in database order: of the bringer's, and of the fetcher's.
    Owners CandidateOwners() const;
    Owners CandidateNewOwners() const;
    // These two throw when their setup yields no owner. The new owner is the one who fetches the guests. A random
    // owner is picked as a random species is, preferring one that no list of `avoided` holds.
    Engine::Handle<OwnerSettings> GetOwner(std::span<const Owners> avoided = {}) const;
    Engine::Handle<OwnerSettings> GetNewOwner(Engine::Handle<OwnerSettings> owner,
                                              std::span<const Owners> avoided = {}) const;
    std::string GetOwnerName(Engine::Handle<OwnerSettings> owner) const;
    std::string GetNewOwnerName(Engine::Handle<OwnerSettings> newOwner, std::string ownerName) const;

private:
    bool unique = false;
    std::string briefing;
    bool useDefaultDebriefing = true;
    std::vector<std::string> debriefing{"Debriefing01", "Debriefing02", "Debriefing03", "Debriefing04"};
    bool canBeSkipped = true;
    Kavo::General::MinMaxInt duration{1, 5};
    Nestwell::Gender gender{-1};
    Kavo::General::MinMaxInt numAnimals{1, 1};
    Kavo::General::MinMaxInt satisfaction{1, 4};
    bool randomAnimal = true;
    Nestwell::AnimalType animalType{};
    Engine::Handle<AnimalSettings> animal;
    bool randomAnimalName = true;
    std::string animalName;
    bool useDefaultReward = true;
    int rewardCredits = 100;
    OwnerSetup ownerSetup;
    bool useNewOwner = false;
    OwnerSetup newOwnerSetup;
};

class MissionDatabase final : public Kavo::Database::AbstractGenericObjectDatabase<MissionSettings> {
public:
    static void Describe(Engine::Type<MissionDatabase>& type);

    // The stays for one of those kinds that the player has unlocked, in database order.
    static std::vector<Asset> FindMissions(IPlayer& player, AnimalType animalType,
                                           const std::vector<Asset>& ignoredMissions = {});
    // One of those; empty when none fits.
    static Asset GetRandomMission(IPlayer& player, AnimalType animalType,
                                  const std::vector<Asset>& ignoredMissions = {});

    Asset FirstMission() const { return firstMission; }

private:
    Asset firstMission;
};

}  // namespace Nestwell::GameLogic::Missions
