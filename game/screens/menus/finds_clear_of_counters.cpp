#include "game/screens/menus/finds_clear_of_counters.hpp"

#include <cmath>
#include <utility>

#include "engine/core/type.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "game/screens/dialogs/words_place.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "game/world/camera/ground.hpp"
#include "game/world/collectibles/collectible.hpp"

namespace Nestwell::UI {

void FindsClearOfCounters::Describe(Engine::Type<FindsClearOfCounters>& type) {
    type.Base<CachedComponent>()
        .Field("counters", &FindsClearOfCounters::counters)
        .Field("margin", &FindsClearOfCounters::margin);
}

void FindsClearOfCounters::LateUpdate() {
    const auto camera = Camera::CameraController::Instance();
    if (!camera) return;
    const bool isDragged = camera->IsDragged();
    if (std::exchange(wasDragged, isDragged) && !isDragged) awaitsRest = true;
    if (isDragged || camera->MovesByItself()) awaitsRest = false;
    if (!awaitsRest || !camera->IsSettled()) return;
    awaitsRest = false;
    EaseFindsClear();
}

// The shorter way out from under the counter, downwards or sideways, as the counters stand in the screen's top corners.
std::optional<Engine::Vector2> FindsClearOfCounters::ShiftClear(const Engine::Rect& find,
                                                                const Engine::Rect& counter) const {
    const Engine::Rect covered = Engine::Intersection(find, counter);
    if (covered.IsEmpty() || covered.width <= 0 || covered.height <= 0) return std::nullopt;
    if (covered.width >= find.width && covered.height >= find.height) return std::nullopt;
    const float down = find.YMax() - counter.YMin() + margin;
    const bool counterOnTheRight = counter.Center().x > find.Center().x;
    const float aside =
        counterOnTheRight ? find.XMax() - counter.XMin() + margin : counter.XMax() - find.XMin() + margin;
    if (down <= aside) return Engine::Vector2(0, -down);
    return Engine::Vector2(counterOnTheRight ? -aside : aside, 0);
}

void FindsClearOfCounters::EaseFindsClear() const {
    const auto controller = Camera::CameraController::Instance();
    const Engine::Handle<Engine::Camera> camera = controller->Camera();
    if (!camera) return;
    for (const auto& find : Engine::FindComponents<GameLogic::World::Collectible>()) {
        if (!find->IsActiveAndEnabled()) continue;
        const Engine::Rect onScreen = Dialogs::ModelsOnScreen(find->GetSceneObject(), *camera);
        if (onScreen.IsEmpty()) continue;
        for (const auto& counter : counters) {
            if (!counter || !counter->IsActiveAndEnabled()) continue;
            const auto shift = ShiftClear(onScreen, Dialogs::OnScreen(*counter));
            if (!shift) continue;
            const Engine::Vector2 from = onScreen.Center();
            const Engine::Vector3 there = Camera::GroundPoint(camera->ScreenPointToRay(from));
            const Engine::Vector3 clear = Camera::GroundPoint(camera->ScreenPointToRay(from + *shift));
            // The view moves against the find: to bring it down the screen, the camera goes the other way.
            controller->SetTargetOffset(controller->TargetOffset() + (there - clear), true);
            return;
        }
    }
}

}  // namespace Nestwell::UI
