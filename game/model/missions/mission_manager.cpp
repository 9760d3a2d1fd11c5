#include "game/model/missions/mission_manager.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "framework/foundation/extensions/list_extension.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/foundation/general/kavo_tools.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "game/model/missions/told_offers.hpp"
#include "game/model/player/local_player.hpp"
#include "game/world/buildings/building_manager.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/owners/owner.hpp"

namespace Nestwell::GameLogic::Missions {
namespace {

using Guests = std::vector<std::shared_ptr<AnimalRecord>>;

constexpr int NameRedraws = 10;
constexpr int DaysBetweenReviewRequests = 10;

// As the player reads it: guests of two kinds may have names of their own that read the same.
bool Wears(const AnimalRecord& guest, const std::string& name) {
    return Kavo::Extensions::StringExtension::EqualsIgnoreCase(guest.GetLocalizedName(),
                                                               Kavo::Localization::Localizer::Get(name));
}

// Prefers a name that no guest of the house or of this stay wears, and then one not told lately, so that two guests
// rarely share one and the days do not bring the same names again.
std::string DrawFreshName(IPlayer& player, AnimalType kind, Gender gender, const Guests& others) {
    const std::vector<std::string> names = AnimalSettings::GetAnimalNames(kind, gender);
    std::vector<std::string> unworn = names;
    std::erase_if(unworn, [&](const std::string& name) {
        const auto wearsName = [&](const auto& guest) { return Wears(*guest, name); };
        return std::ranges::any_of(player.Record()->Animals(), wearsName) || std::ranges::any_of(others, wearsName);
    });
    std::vector<std::string> fresh = unworn;
    const std::vector<std::string> lately = LatelyTold(player.Record()->Told().Names(), names);
    std::erase_if(fresh, [&](const std::string& name) { return std::ranges::find(lately, name) != lately.end(); });
    for (const auto* choice : {&fresh, &unworn}) {
        if (!choice->empty()) return Kavo::Extensions::ListExtension::RandomElement(*choice);
    }
    return AnimalSettings::GetRandomAnimalName(kind, gender);
}

std::string RollName(IPlayer& player, const MissionSettings& settings, AnimalType kind, Gender gender,
                     const Guests& others) {
    if (!settings.RandomAnimalName()) return settings.AnimalName();
    std::string name = DrawFreshName(player, kind, gender, others);
    const auto hasName = [&](const auto& other) { return Wears(*other, name); };
    for (int redraw = 0; redraw < NameRedraws && std::ranges::any_of(others, hasName); ++redraw) {
        name = AnimalSettings::GetRandomAnimalName(kind, gender);
    }
    return name;
}

// The coats that the guests of the enclosure's house wear.
MissionSettings::Coats CoatsInTheHouse(PlayerRecord& record, const EnclosureRecord& enclosure) {
    MissionSettings::Coats coats;
    const auto house = enclosure.GetBuildingRecord();
    for (const auto& guest : record.Animals()) {
        const auto home = guest->Enclosure();
        if (home && (home.get() == &enclosure || (house && home->GetBuildingRecord() == house))) {
            coats.push_back(guest->Settings());
        }
    }
    return coats;
}

using Coats = MissionSettings::Coats;

std::vector<std::string> LooksOf(const Coats& coats) {
    std::vector<std::string> looks;
    for (const auto& coat : coats) {
        if (coat && std::ranges::find(looks, coat->Look()) == looks.end()) looks.push_back(coat->Look());
    }
    return looks;
}

Coats Wearing(const Coats& candidates, const std::vector<std::string>& looks) {
    Coats wearing;
    for (const auto& coat : candidates) {
        if (std::ranges::find(looks, coat->Look()) != looks.end()) wearing.push_back(coat);
    }
    return wearing;
}

// Of the looks of the candidates, those that the latest offers told, as `LatelyTold` has it for coats.
std::vector<std::string> LooksLatelyTold(const std::vector<std::string>& toldCoats, const Coats& candidates) {
    std::vector<std::string> told;
    for (const std::string& id : toldCoats) {
        const auto coat = std::ranges::find_if(candidates, [&](const auto& each) { return each->Id() == id; });
        if (coat != candidates.end()) told.push_back((*coat)->Look());
    }
    return LatelyTold(told, LooksOf(candidates));
}

Coats Without(Coats coats, const Coats& left) {
    std::erase_if(coats, [&](const auto& coat) { return std::ranges::find(left, coat) != left.end(); });
    return coats;
}

// A coat that looks like none of the house's guests' nor of the latest offers', and that these did not tell; failing
// that, the looks of the latest offers come back first, then their coats, then the looks of the house, and only then a
// coat that a guest of the house wears. What the latest offers told is counted among the coats that do not look like
// the house's guests, so that the spares always hold a coat that neither a guest nor the last offers show.
Guests RollGuests(IPlayer& player, const MissionSettings& settings, const EnclosureRecord& enclosure,
                  AnimalType kinds) {
    const AnimalAttributes attributes{.satisfaction = settings.Satisfaction().RandomRange(true)};
    const Coats candidates = settings.CandidateAnimals(player, kinds);
    const std::vector<std::string> toldCoats = player.Record()->Told().Coats();
    Coats nearby = CoatsInTheHouse(*player.Record(), enclosure);
    Guests guests;
    for (int left = settings.NumAnimals().RandomRange(false); left > 0; --left) {
        const Coats lookingNearby = Wearing(candidates, LooksOf(nearby));
        const Coats unlike = Without(candidates, lookingNearby);
        const Coats avoided[] = {nearby, lookingNearby, LatelyTold(toldCoats, unlike),
                                 Wearing(unlike, LooksLatelyTold(toldCoats, unlike))};
        const Engine::Handle<AnimalSettings> species = settings.GetRandomAnimal(player, kinds, avoided);
        if (!species) {
            Engine::Log::Error("No animal available!", &settings);
            continue;
        }
        const Gender gender = Kavo::General::KavoTools::GetRandomEnumValue(settings.Gender());
        std::string name = RollName(player, settings, species->Type(), gender, guests);
        nearby.push_back(species);
        guests.push_back(std::make_shared<AnimalRecord>(species, std::move(name), gender, attributes));
    }
    return guests;
}

// The owners of the stays that are on, who bring no second guest while their first stays.
MissionSettings::Owners OwnersStaying(PlayerRecord& record) {
    MissionSettings::Owners owners;
    for (const auto& stay : record.Missions()) {
        for (const auto* owner : {&stay->Owner(), &stay->NewOwner()}) {
            if (*owner) owners.push_back((*owner)->Settings());
        }
    }
    return owners;
}

// A stay that is not staying now and was not offered lately, else one not offered lately, else any.
Engine::Handle<MissionSettings> PickStay(IPlayer& player, AnimalType kind) {
    const std::vector<Engine::Handle<MissionSettings>> told =
        LatelyTold(player.Record()->Told().Stays(), MissionDatabase::FindMissions(player, kind));
    std::vector<Engine::Handle<MissionSettings>> toldOrStaying = told;
    for (const auto& stay : player.Record()->Missions()) toldOrStaying.push_back(stay->Settings());
    for (const auto& ignored : {toldOrStaying, told}) {
        if (const auto stay = MissionDatabase::GetRandomMission(player, kind, ignored)) return stay;
    }
    return MissionDatabase::GetRandomMission(player, kind);
}

// Each candidate is dropped with the square of how full the house would be by its turn.
MissionManager::Enclosures ChooseEnclosures(PlayerRecord& record) {
    MissionManager::Enclosures candidates;
    record.Buildings().FindAllEnclosures(candidates,
                                         [](const auto& each) { return each->IsEmpty() && each->IsUnlocked(); });
    Kavo::Extensions::ListExtension::Shuffle(candidates);

    const int unlocked = BuildingManager::CountAllEnclosure([](const auto& each) { return each->IsUnlocked(); });
    const int occupied =
        BuildingManager::CountAllEnclosure([](const auto& each) { return each->IsUnlocked() && !each->IsEmpty(); });
    int dropped = 0;
    for (int step = 0; step < std::ssize(candidates); ++step) {
        const float fullness = static_cast<float>(occupied + step) / static_cast<float>(std::max(unlocked, 1));
        if (Engine::Random::Value() >= 1 - fullness * fullness) ++dropped;
    }
    candidates.erase(candidates.begin(), candidates.begin() + dropped);
    return candidates;
}

// The session owns this routine. A stay that cannot be made is logged, and the others are still offered.
Engine::Coroutine OfferInTurn(GameSession&, IPlayer& player, MissionManager::Enclosures enclosures,
                              Engine::Callback<> onCompleted) {
    for (const auto& enclosure : enclosures) {
        const auto isAnswered = std::make_shared<bool>(false);
        bool isOffered = false;
        Engine::Guarded(nullptr, [&] {
            isOffered = MissionManager::StartRandomMission(player, enclosure, [isAnswered] { *isAnswered = true; });
        });
        while (isOffered && !*isAnswered) co_yield Engine::NextFrame();
    }
    onCompleted();
}

}  // namespace

void MissionManager::OnDayCycled(IPlayer& player) {
    if (!StartMissionsOnDayCycle()) return;
    const auto askForReview = [record = player.Record()] {
        if (record->Days() % DaysBetweenReviewRequests == 0) LocalPlayer::ReviewRequest();
    };
    Kavo::General::Routine::Create(StartMissions(player, ChooseEnclosures(*player.Record()), askForReview));
}

Engine::Coroutine MissionManager::StartMissions(IPlayer& player, Enclosures enclosures,
                                                Engine::Callback<> onCompleted) {
    return OfferInTurn(player.Session(), player, std::move(enclosures), std::move(onCompleted));
}

bool MissionManager::StartRandomMission(IPlayer& player, std::shared_ptr<EnclosureRecord> enclosure,
                                        OfferCallback callback) {
    if (!enclosure) {
        Engine::Log::Error("No mission found because the enclosureRecord is null!");
        return false;
    }
    const auto settings = PickStay(player, enclosure->GetAnimalType());
    if (!settings) {
        Engine::Log::Error("No mission found for the specified enclosure/unlocked animal type!");
        return false;
    }
    return StartMission(player, std::move(enclosure), settings, std::move(callback));
}

bool MissionManager::StartMission(IPlayer& player, std::shared_ptr<EnclosureRecord> enclosure,
                                  Engine::Handle<MissionSettings> settings, OfferCallback callback) {
    const AnimalType kinds = player.Record()->UnlockedAnimalTypes() & enclosure->GetAnimalType();
    const Guests guests = RollGuests(player, *settings, *enclosure, kinds);
    if (guests.empty()) {
        Engine::Log::Error("No animal available!", settings.Get());
        return false;
    }
    return StartMissionWithAnimal(player, settings, std::move(enclosure), guests, std::move(callback));
}

bool MissionManager::StartMissionWithAnimal(IPlayer& player, Engine::Handle<MissionSettings> settings,
                                            std::shared_ptr<EnclosureRecord> enclosure, const Guests& guests,
                                            OfferCallback callback) {
    MissionSettings::Owners staying = OwnersStaying(*player.Record());
    const std::vector<std::string> told = player.Record()->Told().Owners();
    const MissionSettings::Owners bringers[] = {staying, LatelyTold(told, settings->CandidateOwners())};
    const auto bringer = settings->GetOwner(bringers);
    const auto owner = std::make_shared<OwnerRecord>(bringer, settings->GetOwnerName(bringer));
    staying.push_back(bringer);
    const MissionSettings::Owners fetchers[] = {staying, LatelyTold(told, settings->CandidateNewOwners())};
    const auto fetcher = settings->GetNewOwner(bringer, fetchers);
    const auto newOwner = std::make_shared<OwnerRecord>(fetcher, settings->GetNewOwnerName(fetcher, owner->Name()));
    const int duration = settings->Duration().RandomRange(true);

    const auto mission =
        std::make_shared<MissionRecord>(settings, std::move(enclosure), guests, owner, newOwner, duration);
    for (const auto& guest : guests) guest->SetMission(mission);
    return StartMission(player, mission, std::move(callback));
}

bool MissionManager::StartMission(IPlayer& player, std::shared_ptr<MissionRecord> mission, OfferCallback callback) {
    player.Record()->Told().Remember(*mission);
    return player.TryAcceptMission(mission,
                                   [mission, callback](MissionAcceptResult result) { callback(mission, result); });
}

}  // namespace Nestwell::GameLogic::Missions
