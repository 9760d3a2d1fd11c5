#pragma once

#include "engine/time/time_span.hpp"
#include "framework/foundation/math/min_max.hpp"
#include "framework/foundation/singleton/component_singleton.hpp"
#include "game/model/fwd.hpp"
#include "game/world/spawnpoint.hpp"

namespace Nestwell::GameLogic::World {

// Lets items turn up in the grounds as the wall clock runs. A scene without one has no collectibles.
class CollectiblesManager final : public Kavo::Singleton::WeakComponentSingleton<CollectiblesManager> {
public:
    static void Describe(Engine::Type<CollectiblesManager>& type);

    // Places the saved collectibles that are not placed yet and arms the timer. The player must last until Shutdown.
    static void Initialize(IPlayer& player);
    static void Shutdown();

    // False when the player's list is full or, for a random one, when no spawn point is free.
    bool SpawnRandomCollectible(IPlayer& player, bool autoCollect);
    static bool SpawnCollectible(IPlayer& player, Engine::Vector3 position, Engine::Quaternion rotation,
                                 Engine::Handle<ItemSettings> item, bool autoCollect);
    // Takes it out of the scene only.
    static bool RemoveCollectible(std::shared_ptr<CollectibleRecord> record);

    // Their positions and rotations are world values.
    const std::vector<Spawnpoint>& Spawnpoints() const { return spawnpoints; }
    const Spawnpoint* TryGetSpawnpoint(std::string_view spawnpointGuid) const;
    const Spawnpoint* GetRandomFreeSpawnpoint(IPlayer& player) const;

    void OnFieldsSet() override { Spawnpoint::NumberUnnamed(spawnpoints); }
    void Update() override;

private:
    Engine::TimeSpan RandomInterval() const;
    bool Spawn(IPlayer& player, const std::shared_ptr<CollectibleRecord>& record);
    void Place(const std::shared_ptr<CollectibleRecord>& record);
    Engine::Handle<Collectible> FindInstance(const std::shared_ptr<CollectibleRecord>& record) const;

    Kavo::General::MinMaxFloat timeRange{30, 60};
    std::vector<Spawnpoint> spawnpoints;
    std::vector<Engine::Handle<Collectible>> collectibleInstances;
    IPlayer* currentPlayer = nullptr;
};

}  // namespace Nestwell::GameLogic::World
