#include "game/screens/messages/ui_canvas.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/foundation/extensions/geometry_extension.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "framework/foundation/extensions/scene_object_extension.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "framework/foundation/utilities/layer_utility.hpp"
#include "framework/media/input/input_helper.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/screens/dialogs/words_place.hpp"
#include "game/screens/menus/enclosure_menu.hpp"
#include "game/screens/menus/hud_menu.hpp"
#include "game/screens/messages/floating_messages.hpp"

namespace Nestwell::UI {

using Engine::Callback;
using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector3;

void UICanvas::Describe(Engine::Type<UICanvas>& type) {
    type.Base<ComponentSingleton>()
        .Field("collectMessageTemplate", &UICanvas::collectMessageTemplate, Engine::Required)
        .Field("satisfactionTemplate", &UICanvas::satisfactionTemplate, Engine::Required)
        .Field("keepClearOf", &UICanvas::keepClearOf);
}

void UICanvas::OnAwake() { collectMessageTemplate->SetActive(false); }

Handle<SceneObject> UICanvas::GetTargetDisplay(Handle<ItemSettings> item) {
    if (item->GetComponent<CoinComponent>()) return UIHUDMenu::Instance()->CoinsDisplay()->GetSceneObject();
    const auto careScreen = UIMinigameEnclosure::Instance();
    if (item->GetComponent<FoodComponent>()) return careScreen->FoodImage()->GetSceneObject();
    if (item->GetComponent<TreatComponent>()) return careScreen->TreatImage()->GetSceneObject();
    return nullptr;
}

Vector3 UICanvas::GetTargetPosition(Handle<ItemSettings> item) {
    if (const auto display = GetTargetDisplay(item)) return display->GetTransform().Position();
    return Kavo::Extensions::RectTransformExtension::ViewportPointToWorldPoint(*Instance()->GetRectTransform(), {0, 1});
}

Vector3 UICanvas::GetPositionOver(const SceneObject& object) {
    return Kavo::Extensions::SceneObjectExtension::WorldToPointOnRectTransform(object, *Instance()->GetRectTransform());
}

namespace {

std::optional<Engine::Rect> ModelsOnScreen(const SceneObject& object) {
    const auto camera = Kavo::Utilities::CameraUtility::FindCameraForLayer(object.Layer());
    const std::optional<Engine::Bounds> models = Kavo::Extensions::SceneObjectExtension::GetModelBounds(object);
    if (!camera || !models || !object.IsActiveInHierarchy()) return std::nullopt;
    std::vector<Vector3> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        corners.push_back(camera->WorldToScreenPoint(models->center + side * models->extents));
    }
    const Engine::Bounds onScreen = Engine::Bounds::Around(corners);
    return Engine::Rect::FromMinMax(onScreen.Min(), onScreen.Max());
}

// Above the middle of the models where the window has room for that, else beside their top on the side that has room.
// Models that fill the window, as a guest's close-up does, leave neither: then a top corner of the window, which shows
// the guest's ears or the sky rather than its eyes or mouth, on the side away from the finger that strokes it.
Engine::Vector2 ClearOf(const Engine::Rect& models, Engine::Vector2 room, const Engine::Rect& window) {
    constexpr float Gap = 8;
    // A guest leaps for joy as its mood rises, this share of its height: the message keeps clear of the leap.
    constexpr float LeapShare = 0.25f;
    const Engine::Vector2 above(models.Center().x, models.YMax() + Gap + LeapShare * models.height);
    const float top = window.YMax() - room.y;
    if (above.y <= top) return above;
    for (const float x : {models.XMax() + Gap + room.x, models.x - Gap - room.x}) {
        if (x <= window.XMax() - room.x && x >= window.x + room.x) return {x, std::min(models.YMax(), top)};
    }
    const bool isFingerLeft = Kavo::Input::InputHelper::GetInputScreenPosition().x < window.Center().x;
    return {isFingerLeft ? window.XMax() - room.x : window.x + room.x, top};
}

// The room that words leave to the controls and to the window's edge, in pixels.
constexpr float Gap = 8;

// The ways out from under a control: below it, or to either side, as the controls stand along the window's top.
std::array<Engine::Vector2, 3> WaysOutFromUnder(const Engine::Rect& moving, const Engine::Rect& control) {
    return {Engine::Vector2(0, control.YMin() - Gap - moving.YMax()),
            Engine::Vector2(control.XMin() - Gap - moving.XMax(), 0),
            Engine::Vector2(control.XMax() + Gap - moving.XMin(), 0)};
}

Engine::Rect Moved(const Engine::Rect& rect, Engine::Vector2 shift) {
    return Engine::Rect::FromPositionSize(rect.Min() + shift, rect.Size());
}

// The least move that brings the rectangle into the window, where it fits.
Engine::Vector2 IntoWindow(const Engine::Rect& rect, const Engine::Rect& window) {
    const Engine::Vector2 low = glm::max(window.Min() - rect.Min(), Engine::Vector2(0));
    const Engine::Vector2 high = glm::min(window.Max() - rect.Max(), Engine::Vector2(0));
    return low + high;
}

}  // namespace

// A way out from under one control may lead under another, as the day's counter stands below the coins': so the ways
// out of where the first leads are tried too.
Engine::Vector2 UICanvas::ShiftClearOfControls(const Engine::Rect& onScreen) {
    constexpr int Steps = 2;
    const auto canvas = Instance();
    if (!canvas) return {};
    std::vector<Engine::Rect> controls;
    for (const auto& control : canvas->keepClearOf) {
        if (control) controls.push_back(Dialogs::DrawnOnScreen(*control));
    }
    const Engine::Rect window = Engine::Rect::FromPositionSize(Engine::Vector2(Gap), Engine::Screen::Size() - 2 * Gap);
    std::vector<Engine::Vector2> shifts{{0, 0}};
    for (int step = 0; step <= Steps; ++step) {
        std::optional<Engine::Vector2> shortest;
        std::vector<Engine::Vector2> further;
        for (Engine::Vector2 shift : shifts) {
            shift += IntoWindow(Moved(onScreen, shift), window);
            const Engine::Rect moved = Moved(onScreen, shift);
            const auto under = std::ranges::find_if(
                controls, [&](const auto& control) { return !control.IsEmpty() && control.Overlaps(moved); });
            if (under == controls.end()) {
                if (!shortest || glm::length(shift) < glm::length(*shortest)) shortest = shift;
                continue;
            }
            for (const Engine::Vector2& way : WaysOutFromUnder(moved, *under)) further.push_back(shift + way);
        }
        if (shortest) return *shortest;
        shifts = std::move(further);
    }
    return {};
}

// An object whose models are hidden, as a guest's pen mate is during its close-up, would have its message rise over
// whatever is shown where it stands: it takes the place that models filling the window leave.
Vector3 UICanvas::GetPositionAbove(const SceneObject& object, Engine::Vector2 room) {
    const Engine::RectTransform& canvas = *Instance()->GetRectTransform();
    const Engine::Vector2 margin = room * canvas.GetComponentInParent<Engine::Canvas>()->ScaleFactor();
    const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
    const Engine::Rect open = Engine::Rect::FromMinMax({margin.x, 0}, window.Max() - margin);
    const Engine::Rect models = ModelsOnScreen(object).value_or(window);
    return Kavo::Extensions::Vector3Extension::ScreenToPointOnRectTransform(
        Kavo::Extensions::Vector3Extension::Clamp(ClearOf(models, margin, window), open), canvas);
}

void UICanvas::ShowItemCollectMessage(Sprite sprite, std::string text, Sound sound, Sound endSound, Vector3 from,
                                      Vector3 to, Callback<> onCompleted, Way via) {
    const UICanvas& canvas = *Instance();
    canvas.Spawn(canvas.collectMessageTemplate, from)
        .GetComponent<Shared::UIItemCollectMessage>()
        ->DropOut(sprite, std::move(text), from, to, sound, endSound, std::move(onCompleted), std::move(via));
}

Engine::Coroutine UICanvas::ShowItemsCollectMessage(Sprite sprite, int count, Sound sound, Sound endSound, Vector3 from,
                                                    Vector3 to, float interval, Callback<> onUpdate,
                                                    Callback<> onCompleted, Way via) {
    constexpr float LongestStream = 2;
    const float limit = interval > 0 ? LongestStream / interval : count;
    for (int sent = 0; sent < count && sent < limit; ++sent) {
        ShowItemCollectMessage(sprite, "", sound, endSound, from, to, onUpdate, via);
        co_yield Engine::WaitForSeconds(interval);
    }
    onCompleted();
}

bool UICanvas::IsAnythingFlying() {
    const auto canvas = Instance();
    return canvas && !canvas->GetComponentsInChildren<Shared::UIItemCollectMessage>().empty();
}

void UICanvas::ShowSatisfactionMessage(Sprite sprite, std::string text, Vector3 position) {
    const UICanvas& canvas = *Instance();
    canvas.Spawn(canvas.satisfactionTemplate, position)
        .GetComponent<Shared::UISatisfactionMessage>()
        ->DropOut(sprite, std::move(text));
}

SceneObject& UICanvas::Spawn(Handle<SceneObject> messageTemplate, Vector3 position) const {
    SceneObject& message = *Kavo::Pooling::SceneObjectPool::Instantiate(messageTemplate, GetSceneObject(), position);
    message.SetActive(true);
    return message;
}

}  // namespace Nestwell::UI
