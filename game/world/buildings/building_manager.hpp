#pragma once

#include "framework/foundation/singleton/singleton.hpp"
#include "game/model/fwd.hpp"
#include "game/world/buildings/building_controller.hpp"

namespace Nestwell::GameLogic::World::Buildings {

// Binds the scene's buildings to a player's records and owns their controllers, in the scene's order.
class BuildingManager final : public Kavo::Singleton::AbstractSingleton<BuildingManager> {
public:
    using Controller = std::shared_ptr<BuildingController>;
    using BuildingDelegate = std::function<void(const Controller&)>;
    using Predicate = BuildingController::Predicate;

    // Leaves alone what is bound already.
    static void Initialize(IPlayer& player);
    static void Shutdown();
    static bool RemoveBuilding(Controller controller);

    // The species must match exactly.
    static Controller TryGetBuilding(AnimalType animalType);
    static Engine::Handle<BuildingRuntime> TryGetBuildingRuntime(const std::shared_ptr<BuildingRecord>& record);
    // The callback may remove buildings.
    static void ForEachBuilding(const BuildingDelegate& callback);

    // Appends to `results`.
    static void FindAllEnclosures(std::vector<std::shared_ptr<EnclosureController>>& results,
                                  const Predicate& predicate);
    static int CountAllEnclosure(const Predicate& predicate);
    static std::shared_ptr<EnclosureController> FindFirstEnclosure(const Predicate& predicate);

private:
    std::vector<Controller> buildingControllers;
};

}  // namespace Nestwell::GameLogic::World::Buildings
