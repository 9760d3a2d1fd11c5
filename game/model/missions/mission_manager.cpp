#include "game/model/missions/mission_manager.hpp"

#include "engine/core/log.hpp"
#include "framework/foundation/extensions/list_extension.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/foundation/general/kavo_tools.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/foundation/localization/localizer.hpp"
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

// Prefers a name that no guest of the house or of this stay wears, so that two guests rarely share one.
std::string DrawFreshName(IPlayer& player, AnimalType kind, Gender gender, const Guests& others) {
    std::vector<std::string> names = AnimalSettings::GetAnimalNames(kind, gender);
    std::erase_if(names, [&](const std::string& name) {
        const auto wearsName = [&](const auto& guest) { return Wears(*guest, name); };
        return std::ranges::any_of(player.Record()->Animals(), wearsName) || std::ranges::any_of(others, wearsName);
    });
    if (names.empty()) return AnimalSettings::GetRandomAnimalName(kind, gender);
    return names[Engine::Random::Range(0, static_cast<int>(names.size()))];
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

Guests RollGuests(IPlayer& player, const MissionSettings& settings, AnimalType kinds) {
    const AnimalAttributes attributes{.satisfaction = settings.Satisfaction().RandomRange(true)};
    Guests guests;
    for (int left = settings.NumAnimals().RandomRange(false); left > 0; --left) {
        const Engine::Handle<AnimalSettings> species = settings.GetRandomAnimal(player, kinds);
        if (!species) {
            Engine::Log::Error("No animal available!", &settings);
            continue;
        }
        const Gender gender = Kavo::General::KavoTools::GetRandomEnumValue(settings.Gender());
        std::string name = RollName(player, settings, species->Type(), gender, guests);
        guests.push_back(std::make_shared<AnimalRecord>(species, std::move(name), gender, attributes));
    }
    return guests;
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
    const auto settings = MissionDatabase::GetRandomMission(player, enclosure->GetAnimalType());
    if (!settings) {
        Engine::Log::Error("No mission found for the specified enclosure/unlocked animal type!");
        return false;
    }
    return StartMission(player, std::move(enclosure), settings, std::move(callback));
}

bool MissionManager::StartMission(IPlayer& player, std::shared_ptr<EnclosureRecord> enclosure,
                                  Engine::Handle<MissionSettings> settings, OfferCallback callback) {
    const AnimalType kinds = player.Record()->UnlockedAnimalTypes() & enclosure->GetAnimalType();
    const Guests guests = RollGuests(player, *settings, kinds);
    if (guests.empty()) {
        Engine::Log::Error("No animal available!", settings.Get());
        return false;
    }
    return StartMissionWithAnimal(player, settings, std::move(enclosure), guests, std::move(callback));
}

bool MissionManager::StartMissionWithAnimal(IPlayer& player, Engine::Handle<MissionSettings> settings,
                                            std::shared_ptr<EnclosureRecord> enclosure, const Guests& guests,
                                            OfferCallback callback) {
    const auto bringer = settings->GetOwner();
    const auto owner = std::make_shared<OwnerRecord>(bringer, settings->GetOwnerName(bringer));
    const auto fetcher = settings->GetNewOwner(bringer);
    const auto newOwner = std::make_shared<OwnerRecord>(fetcher, settings->GetNewOwnerName(fetcher, owner->Name()));
    const int duration = settings->Duration().RandomRange(true);

    const auto mission =
        std::make_shared<MissionRecord>(settings, std::move(enclosure), guests, owner, newOwner, duration);
    for (const auto& guest : guests) guest->SetMission(mission);
    return StartMission(player, mission, std::move(callback));
}

bool MissionManager::StartMission(IPlayer& player, std::shared_ptr<MissionRecord> mission, OfferCallback callback) {
    return player.TryAcceptMission(mission,
                                   [mission, callback](MissionAcceptResult result) { callback(mission, result); });
}

}  // namespace Nestwell::GameLogic::Missions
