#pragma once

#include "engine/pointer/pointer_handlers.hpp"
#include "framework/foundation/general/cached_component.hpp"
#include "game/world/fwd.hpp"

namespace Nestwell::GameLogic::World {

// The component at the root of an item's model. A tap gives the item to the local player.
class Collectible final : public Kavo::General::CachedComponent, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Type<Collectible>& type);

    // Empty while it lies in the pool.
    const std::shared_ptr<CollectibleRecord>& GetCollectibleRecord() const { return collectibleRecord; }
    void UpdateData(std::shared_ptr<CollectibleRecord> record);

    void OnPointerClick(Engine::PointerEventData&) override { Collect(); }

private:
    void Collect();
    Engine::Coroutine CollectLater();
    void OnReturnedToPool() { UpdateData(nullptr); }

    std::shared_ptr<CollectibleRecord> collectibleRecord;
    Engine::RoutineHandle autoCollectRoutine;
};

}  // namespace Nestwell::GameLogic::World
