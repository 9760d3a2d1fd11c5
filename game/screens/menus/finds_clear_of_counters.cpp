/*
 * Watches the camera every frame and, once a drag has ended and the view has settled, moves the
 * camera's target so that a partly hidden find shows whole. LateUpdate notes where a drag began
 * and how far it went, then waits for rest. EaseFindsClear goes through the finds and applies the
 * first move that MoveToShowWhole gives. That method measures the find on the screen, tries the
 * counters before the window's edges, and turns a shift in pixels into a move over the ground.
 */
#include "game/screens/menus/finds_clear_of_counters.hpp"

#include <cmath>
#include <utility>

#include "engine/core/type.hpp"
#include "engine/input/screen.hpp"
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
    // This has to read wasDragged before the exchange below overwrites it, as only the first frame
    // of a drag gives its start.
    if (isDragged && !wasDragged) dragStart = camera->TargetOffset();
    if (std::exchange(wasDragged, isDragged) && !isDragged) {
        dragged = camera->TargetOffset() - dragStart;
        awaitsRest = true;
    }
    // A new drag, or a move that the camera makes by itself, drops the wait for good: only the end
    // of another drag sets it again.
    if (isDragged || camera->MovesByItself()) awaitsRest = false;
    if (!awaitsRest || !camera->IsSettled()) return;
    // Cleared before the glide, so that one drag leads to one glide at most and the glide's own
    // coming to rest starts no other.
    awaitsRest = false;
    EaseFindsClear();
}

// The shorter way out from under the counter, downwards or sideways, as the counters stand in the screen's top corners.
std::optional<Engine::Vector2> FindsClearOfCounters::ShiftClear(const Engine::Rect& find,
                                                                const Engine::Rect& counter) const {
    const Engine::Rect covered = Engine::Intersection(find, counter);
    if (covered.IsEmpty() || covered.width <= 0 || covered.height <= 0) return std::nullopt;
    // A find wholly under the counter stays where it is.
    if (covered.width >= find.width && covered.height >= find.height) return std::nullopt;
    // Screen y grows upwards. With a margin of 8, a find at x 300 to 400 and y 500 to 600 under a
    // counter from x 380 and y 560 needs 48 down or 28 aside, so it goes 28 to the left and ends
    // at 372.
    const float down = find.YMax() - counter.YMin() + margin;
    const bool counterOnTheRight = counter.Center().x > find.Center().x;
    const float aside =
        counterOnTheRight ? find.XMax() - counter.XMin() + margin : counter.XMax() - find.XMin() + margin;
    if (down <= aside) return Engine::Vector2(0, -down);
    return Engine::Vector2(counterOnTheRight ? -aside : aside, 0);
}

std::optional<Engine::Vector2> FindsClearOfCounters::ShiftIntoView(const Engine::Rect& find,
                                                                   const Engine::Rect& window) const {
    const Engine::Rect shown = Engine::Intersection(find, window);
    if (shown.IsEmpty() || (shown.width >= find.width && shown.height >= find.height)) return std::nullopt;
    const auto inside = [this](float low, float high, float lowEdge, float highEdge) {
        // With a margin of 8, a find from -20 to 60 in a window that starts at 0 shifts by 28 and
        // then starts at 8. An axis on which it already fits gives 0.
        if (low < lowEdge) return lowEdge - low + margin;
        if (high > highEdge) return highEdge - high - margin;
        return 0.0f;
    };
    return Engine::Vector2(inside(find.XMin(), find.XMax(), window.XMin(), window.XMax()),
                           inside(find.YMin(), find.YMax(), window.YMin(), window.YMax()));
}

std::optional<Engine::Vector3> FindsClearOfCounters::MoveToShowWhole(const GameLogic::World::Collectible& find,
                                                                     const Engine::Camera& camera) const {
    const Engine::Rect onScreen = Dialogs::ModelsOnScreen(find.GetSceneObject(), camera);
    if (onScreen.IsEmpty()) return std::nullopt;
    const auto move = [&](Engine::Vector2 shift) {
        const Engine::Vector2 from = onScreen.Center();
        const Engine::Vector3 there = Camera::GroundPoint(camera.ScreenPointToRay(from));
        const Engine::Vector3 clear = Camera::GroundPoint(camera.ScreenPointToRay(from + shift));
        // The view moves against the find: to bring it down the screen, the camera goes the other way.
        return there - clear;
    };
    for (const auto& counter : counters) {
        if (!counter || !counter->IsActiveAndEnabled()) continue;
        // The first counter that gives a shift decides, whichever way the drag went; the test of
        // direction below is for the window's edges alone.
        if (const auto shift = ShiftClear(onScreen, Dialogs::OnScreen(*counter))) return move(*shift);
    }
    const auto shift = ShiftIntoView(onScreen, Engine::Rect::FromPositionSize({}, Engine::Screen::Size()));
    if (!shift) return std::nullopt;
    // Only on along the drag, which went that way at least a quarter as far as the glide would: a touch that hardly
    // moved the view brought nothing in.
    const Engine::Vector3 onward = move(*shift);
    // For a glide 2 long, the drag must have gone at least 0.5 that way, as 4 * 2 * 0.5 equals 2 *
    // 2. A drag the other way gives a negative product and fails.
    if (4 * glm::dot(onward, dragged) < glm::dot(onward, onward)) return std::nullopt;
    return onward;
}

void FindsClearOfCounters::EaseFindsClear() const {
    const auto controller = Camera::CameraController::Instance();
    const Engine::Handle<Engine::Camera> camera = controller->Camera();
    if (!camera) return;
    for (const auto& find : Engine::FindComponents<GameLogic::World::Collectible>()) {
        if (!find->IsActiveAndEnabled()) continue;
        if (const auto move = MoveToShowWhole(*find, *camera)) {
            controller->SetTargetOffset(controller->TargetOffset() + *move, true);
            return;
        }
    }
}

}  // namespace Nestwell::UI
