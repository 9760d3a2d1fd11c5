#include "game/screens/messages/ui_canvas.hpp"

#include "engine/ui/image.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "game/model/items/item_settings.hpp"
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
        .Field("satisfactionTemplate", &UICanvas::satisfactionTemplate, Engine::Required);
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

void UICanvas::ShowItemCollectMessage(Sprite sprite, std::string text, Sound sound, Sound endSound, Vector3 from,
                                      Vector3 to, Callback<> onCompleted) {
    const UICanvas& canvas = *Instance();
    canvas.Spawn(canvas.collectMessageTemplate, from)
        .GetComponent<Shared::UIItemCollectMessage>()
        ->DropOut(sprite, std::move(text), from, to, sound, endSound, std::move(onCompleted));
}

Engine::Coroutine UICanvas::ShowItemsCollectMessage(Sprite sprite, int count, Sound sound, Sound endSound, Vector3 from,
                                                    Vector3 to, float interval, Callback<> onUpdate,
                                                    Callback<> onCompleted) {
    constexpr float LongestStream = 2;
    const float limit = interval > 0 ? LongestStream / interval : count;
    for (int sent = 0; sent < count && sent < limit; ++sent) {
        ShowItemCollectMessage(sprite, "", sound, endSound, from, to, onUpdate);
        co_yield Engine::WaitForSeconds(interval);
    }
    onCompleted();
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
