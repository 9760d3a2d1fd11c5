/*
 * Keeps a short history of what was offered, so that later picks can steer clear of it. Each
 * history is one text with an id per line, oldest first; Keep unpacks it, appends, trims and packs
 * it again. LatelyTold then reads such a history from its newest end and names the members of a
 * pool to avoid.
 */
#include "game/model/missions/told_offers.hpp"

#include <algorithm>
#include <ranges>

#include "game/model/missions/mission_record.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/owners/owner.hpp"

namespace Nestwell::GameLogic::Missions {

void ToldOffers::Describe(Engine::Type<ToldOffers>& type) {
    Kavo::Serialization::Serializable(type)
        .Field("stays", &ToldOffers::stays)
        .Field("coats", &ToldOffers::coats)
        .Field("names", &ToldOffers::names)
        .Field("farewells", &ToldOffers::farewells)
        .Field("owners", &ToldOffers::owners);
}

void ToldOffers::Remember(const MissionRecord& offer) {
    if (const auto stay = offer.Settings()) Keep(stays, stay->Id());
    // Stops at the first index without a guest.
    for (int index = 0; const auto guest = offer.GetAnimal(index); ++index) {
        if (const auto coat = guest->Settings()) Keep(coats, coat->Id());
        Keep(names, guest->RawName());
    }
    // If both owners share the same settings, the id is entered twice and takes two places;
    // LatelyTold counts it once.
    for (const auto* owner : {&offer.Owner(), &offer.NewOwner()}) {
        if (*owner && (*owner)->Settings()) Keep(owners, (*owner)->Settings()->Id());
    }
}

std::vector<std::string> ToldOffers::Listed(const std::string& told) {
    std::vector<std::string> ids;
    for (const auto line : std::views::split(told, '\n')) {
        // Each entry ends with a line break, so the split leaves an empty piece after the last
        // one. An id must not contain a line break, or it would come back as two.
        if (!line.empty()) ids.emplace_back(line.begin(), line.end());
    }
    return ids;
}

void ToldOffers::Keep(std::string& told, const std::string& id) {
    std::vector<std::string> ids = Listed(told);
    ids.push_back(id);
    // With 128 kept, the 129th entry pushes out the first.
    if (ids.size() > Kept) ids.erase(ids.begin(), ids.end() - Kept);
    told.clear();
    for (const std::string& each : ids) told += each + '\n';
}

namespace {

// A pool no larger than the spares still leaves out the one told last, so that two of it take turns.
std::size_t LatelyToldOf(std::size_t pool) {
    // A pool of 5 gives 3, pools of 3 and 2 give 1, and a single member gives 0, so it stays
    // available.
    if (pool > ToldOffers::Spare) return pool - ToldOffers::Spare;
    return pool > 1 ? 1 : 0;
}

}  // namespace

std::vector<std::string> LatelyTold(const std::vector<std::string>& told, const std::vector<std::string>& pool) {
    std::vector<std::string> lately;
    const std::size_t wanted = LatelyToldOf(pool.size());
    // For the history a, b, a, c and the pool a, b, c, d, two are wanted: c and a are taken, and b
    // and d stay free.
    for (auto id = told.rbegin(); id != told.rend() && lately.size() < wanted; ++id) {
        if (std::ranges::find(pool, *id) != pool.end() && std::ranges::find(lately, *id) == lately.end()) {
            lately.push_back(*id);
        }
    }
    return lately;
}

}  // namespace Nestwell::GameLogic::Missions
