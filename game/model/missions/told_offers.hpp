#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "framework/foundation/serialization/serializable.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::GameLogic::Missions {

// What the offers told, oldest first: the ids of their stays, of their guests' coats and of their owners, and the
// guests' names; and the ids of the farewells that owners said. It is saved with the game, so that the guests of the
// day before do not come back after a restart.
class ToldOffers final {
public:
    static void Describe(Engine::Type<ToldOffers>& type);

    // Each list keeps this many: enough for the tail that any one species, gender or kind of stay is picked against.
    static constexpr std::size_t Kept = 128;
    // Of every pool larger than this, this many that were told longest ago, or never, are left to the pick.
    static constexpr std::size_t Spare = 2;

    void Remember(const MissionRecord& offer);
    void RememberFarewell(const std::string& id) { Keep(farewells, id); }

    std::vector<std::string> Stays() const { return Listed(stays); }
    std::vector<std::string> Coats() const { return Listed(coats); }
    std::vector<std::string> Names() const { return Listed(names); }
    std::vector<std::string> Owners() const { return Listed(owners); }
    std::vector<std::string> Farewells() const { return Listed(farewells); }

private:
    static std::vector<std::string> Listed(const std::string& told);
    static void Keep(std::string& told, const std::string& id);

    // Each a line an id: the saved game reads one text far faster than hundreds.
    std::string stays;
    std::string coats;
    std::string names;
    std::string farewells;
    std::string owners;
};

// Of the ids in `pool`, those that `told` holds among its latest: all but the `Spare` told longest ago or never, and of
// a pool of two, the one told last.
std::vector<std::string> LatelyTold(const std::vector<std::string>& told, const std::vector<std::string>& pool);

// The same for assets, which are told by their ids.
template <class T>
std::vector<Engine::Handle<T>> LatelyTold(const std::vector<std::string>& told,
                                          const std::vector<Engine::Handle<T>>& pool) {
    std::vector<std::string> ids;
    for (const auto& asset : pool) ids.push_back(asset->Id());
    const std::vector<std::string> lately = LatelyTold(told, ids);
    std::vector<Engine::Handle<T>> assets;
    for (const auto& asset : pool) {
        if (std::ranges::find(lately, asset->Id()) != lately.end()) assets.push_back(asset);
    }
    return assets;
}

}  // namespace Nestwell::GameLogic::Missions
