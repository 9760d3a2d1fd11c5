#pragma once

#include "engine/core/callback.hpp"
#include "engine/core/coroutine.hpp"
#include "framework/foundation/singleton/singleton.hpp"
#include "game/model/missions/mission_record.hpp"

namespace Nestwell::GameLogic::Missions {

// Brings new guests: rolls stays and offers them to the player.
class MissionManager final : public Kavo::Singleton::AbstractSingleton<MissionManager> {
public:
    using OfferCallback = Engine::Callback<void(std::shared_ptr<MissionRecord>, MissionAcceptResult)>;
    using Enclosures = std::vector<std::shared_ptr<EnclosureRecord>>;

    static void Initialize(IPlayer&) { SetStartMissionsOnDayCycle(true); }
    // The automatic start keeps its setting.
    static void Shutdown() {}

    static bool StartMissionsOnDayCycle() { return Instance().startMissionsOnDayCycle; }
    static void SetStartMissionsOnDayCycle(bool value) { Instance().startMissionsOnDayCycle = value; }

    // Offers stays for some of the empty enclosures: the fuller the house, the fewer.
    static void OnDayCycled(IPlayer& player);
    // One offer after the other, each waiting for its answer. It ends, without completing, with the player's game.
    static Engine::Coroutine StartMissions(IPlayer& player, Enclosures enclosures, Engine::Callback<> onCompleted = {});

    // Each of these rolls what it is not given. False when no stay could be offered, or it was refused at once.
    static bool StartRandomMission(IPlayer& player, std::shared_ptr<EnclosureRecord> enclosure,
                                   OfferCallback callback = {});
    static bool StartMission(IPlayer& player, std::shared_ptr<EnclosureRecord> enclosure,
                             Engine::Handle<MissionSettings> settings, OfferCallback callback = {});
    static bool StartMissionWithAnimal(IPlayer& player, Engine::Handle<MissionSettings> settings,
                                       std::shared_ptr<EnclosureRecord> enclosure,
                                       const std::vector<std::shared_ptr<AnimalRecord>>& guests,
                                       OfferCallback callback = {});
    static bool StartMission(IPlayer& player, std::shared_ptr<MissionRecord> mission, OfferCallback callback = {});

private:
    bool startMissionsOnDayCycle = false;
};

}  // namespace Nestwell::GameLogic::Missions
