/*
 * Turns the pattern of a guest stay into concrete picks: which species comes, who brings and who
 * fetches the guests, and under which names; and finds the stays that suit a player. Species and
 * owners follow one path: a filter gathers the candidates, and DrawAvoiding takes one at random,
 * if possible outside the caller's lists of avoided picks. A fixed species or owner skips that
 * path and ignores those lists. The picks are not stored here, so a repeated call may draw
 * differently and the caller has to keep the result.
 */
#include "game/model/missions/mission_settings.hpp"

#include <algorithm>

#include "engine/core/flag_names.hpp"
#include "engine/core/log.hpp"
#include "framework/foundation/extensions/list_extension.hpp"
#include "game/model/assets.hpp"
#include "game/model/game_settings.hpp"
#include "game/model/player/player_record.hpp"
#include "game/world/owners/owner.hpp"

namespace Nestwell::GameLogic::Missions {
namespace {

using Engine::Handle;
using Engine::HasAny;
using Kavo::Extensions::ListExtension::RandomElement;

// One of `candidates` that no list of `avoided` holds; when each is held, the last list is let go first.
template <class T>
Handle<T> DrawAvoiding(const std::vector<Handle<T>>& candidates, std::span<const std::vector<Handle<T>>> avoided) {
    // Each round starts again from all candidates and heeds one list fewer, so the earlier a list
    // stands, the longer it counts. With candidates A, B and C and the lists {A, B} and {C},
    // heeding both leaves nothing; heeding the first alone leaves C, which is drawn although the
    // second list holds it.
    for (std::size_t heeded = avoided.size(); heeded > 0; --heeded) {
        std::vector<Handle<T>> fresh = candidates;
        std::erase_if(fresh, [&](Handle<T> candidate) {
            return std::ranges::any_of(avoided.first(heeded), [&](const std::vector<Handle<T>>& list) {
                return std::ranges::find(list, candidate) != list.end();
            });
        });
        if (!fresh.empty()) return RandomElement(fresh);
    }
    // Reached when no list was given, or when the first list alone already holds each candidate.
    // Both callers in this file make sure beforehand that there is a candidate.
    return RandomElement(candidates);
}

// A setup with a fixed owner has no candidates, so an empty result is not an error by itself.
MissionSettings::Owners OwnersBySetup(const MissionSettings::OwnerSetup& setup) {
    if (!setup.random) return {};
    return FindAssets<OwnerSettings>([&](Handle<OwnerSettings> owner) {
        // The default of -1 has every bit set, so a type or gender left at it matches an owner
        // with any bit of its own. Gender is ignored only when the setup's type is exactly Family;
        // Family joined with another type still checks it.
        return HasAny(owner->GetOwnerType(), setup.type) &&
               (setup.type == OwnerType::Family || HasAny(owner->GetGender(), setup.gender));
    });
}

Handle<OwnerSettings> GetOwnerBySetup(const MissionSettings::OwnerSetup& setup,
                                      std::span<const MissionSettings::Owners> avoided) {
    if (!setup.random) {
        if (!setup.owner) throw Engine::MissingObjectError("The owner is undefined");
        return setup.owner;
    }
    const MissionSettings::Owners owners = OwnersBySetup(setup);
    // DrawAvoiding needs at least one candidate, so an empty list has to end here.
    if (owners.empty()) {
        const std::string message = fmt::format("There is no owner for the provided owner type {} gender {} ",
                                                Engine::NamesOf(setup.type), Engine::NamesOf(setup.gender));
        Engine::Log::Error(message);
        throw std::out_of_range(message);
    }
    return DrawAvoiding(owners, avoided);
}

// The name is chosen apart from the owner: a fixed owner can get a random name, and a randomly
// drawn one keeps its own when randomName is off.
std::string GetNameBySetup(const MissionSettings::OwnerSetup& setup, Handle<OwnerSettings> owner) {
    return setup.randomName ? OwnerSettings::GetRandomOwnerNameLocaId(owner) : owner->OwnerName();
}

}  // namespace

void MissionSettings::OwnerSetup::Describe(Engine::Type<OwnerSetup>& type) {
    type.Field("random", &OwnerSetup::random)
        .Field("owner", &OwnerSetup::owner)
        .Field("type", &OwnerSetup::type)
        .Field("gender", &OwnerSetup::gender)
        .Field("randomName", &OwnerSetup::randomName);
}

void MissionSettings::Describe(Engine::Type<MissionSettings>& type) {
    type.Base<IdAsset>()
        .Field("unique", &MissionSettings::unique)
        .Field("briefing", &MissionSettings::briefing)
        .Field("useDefaultDebriefing", &MissionSettings::useDefaultDebriefing)
        .Field("debriefing", &MissionSettings::debriefing)
        .Field("canBeSkipped", &MissionSettings::canBeSkipped)
        .Field("duration", &MissionSettings::duration)
        .Field("gender", &MissionSettings::gender)
        .Field("numAnimals", &MissionSettings::numAnimals)
        .Field("satisfaction", &MissionSettings::satisfaction)
        .Field("randomAnimal", &MissionSettings::randomAnimal)
        .Field("animalType", &MissionSettings::animalType)
        .Field("animal", &MissionSettings::animal)
        .Field("randomAnimalName", &MissionSettings::randomAnimalName)
        .Field("animalName", &MissionSettings::animalName)
        .Field("useDefaultReward", &MissionSettings::useDefaultReward)
        .Field("rewardCredits", &MissionSettings::rewardCredits)
        .Field("ownerSetup", &MissionSettings::ownerSetup)
        .Field("useNewOwner", &MissionSettings::useNewOwner)
        .Field("newOwnerSetup", &MissionSettings::newOwnerSetup);
}

std::string MissionSettings::GetDebriefingLocaId(int averageSatisfaction) const {
    // An empty list of its own falls back to the default too; otherwise the clamp below would get
    // an upper bound of -1 and there would be no entry to return. With four entries, a
    // satisfaction of 6 is clamped to index 3 and one of -1 to index 0.
    if (useDefaultDebriefing || debriefing.empty()) return GameSettings::GetDebriefing(averageSatisfaction);
    // Unlike the default table, a stay's own is indexed by the satisfaction itself.
    return debriefing[Engine::Math::Clamp(averageSatisfaction, 0, static_cast<int>(debriefing.size()) - 1)];
}

MissionSettings::Coats MissionSettings::CandidateAnimals(IPlayer& player, Nestwell::AnimalType kinds) const {
    return FindAssets<AnimalSettings>([&](Handle<AnimalSettings> species) {
        return HasAny(species->Type(), kinds) && player.Record()->IsAnimalUnlocked(species);
    });
}

Handle<AnimalSettings> MissionSettings::GetRandomAnimal(IPlayer& player, Nestwell::AnimalType kinds,
                                                        std::span<const Coats> avoided) const {
    // A fixed species is returned as it is, without regard to the kinds asked for or to what the
    // player has unlocked.
    if (!randomAnimal) return animal;
    const Coats candidates = CandidateAnimals(player, kinds);
    if (candidates.empty()) {
        Engine::Log::Error("There is no animal for the provided animal type: " + Engine::NamesOf(kinds), this);
        return animal;
    }
    return DrawAvoiding(candidates, avoided);
}

MissionSettings::Owners MissionSettings::CandidateOwners() const { return OwnersBySetup(ownerSetup); }

// Empty both when the bringer also fetches the guests and when the new owner is fixed.
MissionSettings::Owners MissionSettings::CandidateNewOwners() const {
    return useNewOwner ? OwnersBySetup(newOwnerSetup) : Owners{};
}

Handle<OwnerSettings> MissionSettings::GetOwner(std::span<const Owners> avoided) const {
    return GetOwnerBySetup(ownerSetup, avoided);
}

// Without a new owner the bringer is handed through, so GetOwner has to be called first.
Handle<OwnerSettings> MissionSettings::GetNewOwner(Handle<OwnerSettings> owner, std::span<const Owners> avoided) const {
    return useNewOwner ? GetOwnerBySetup(newOwnerSetup, avoided) : owner;
}

std::string MissionSettings::GetOwnerName(Handle<OwnerSettings> owner) const {
    return GetNameBySetup(ownerSetup, owner);
}

// Takes the bringer's name as already chosen: drawing it again could give the same person a second
// name.
std::string MissionSettings::GetNewOwnerName(Handle<OwnerSettings> newOwner, std::string ownerName) const {
    return useNewOwner ? GetNameBySetup(newOwnerSetup, newOwner) : ownerName;
}

void MissionDatabase::Describe(Engine::Type<MissionDatabase>& type) {
    type.Base<AbstractGenericObjectDatabase>().Field("firstMission", &MissionDatabase::firstMission);
}

std::vector<Handle<MissionSettings>> MissionDatabase::FindMissions(IPlayer& player, AnimalType animalType,
                                                                   const std::vector<Asset>& ignoredMissions) {
    PlayerRecord& record = *player.Record();
    const AnimalType unlocked = record.UnlockedAnimalTypes();
    return FindAssets<MissionSettings>([&](Asset mission) {
        if (animalType == AnimalType{}) animalType = mission->AnimalType();
        // A stay with a fixed species needs that very species unlocked, since GetRandomAnimal
        // hands it out unchecked. For a random one the kind is enough here, and the species is
        // filtered when it is drawn.
        return HasAny(mission->AnimalType(), animalType) && HasAny(mission->AnimalType(), unlocked) &&
               (mission->RandomAnimal() || record.IsAnimalUnlocked(mission->Animal())) &&
               std::ranges::find(ignoredMissions, mission) == ignoredMissions.end() && !mission->Unique();
    });
}

Handle<MissionSettings> MissionDatabase::GetRandomMission(IPlayer& player, AnimalType animalType,
                                                          const std::vector<Asset>& ignoredMissions) {
    const auto candidates = FindMissions(player, animalType, ignoredMissions);
    return candidates.empty() ? nullptr : RandomElement(candidates);
}

}  // namespace Nestwell::GameLogic::Missions
