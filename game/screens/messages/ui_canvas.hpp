#pragma once

#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/foundation/singleton/component_singleton.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::UI {

// Where floating messages appear. Positions are world positions on its plane; sprites and sounds may be missing.
class UICanvas final : public Kavo::Singleton::ComponentSingleton<UICanvas> {
public:
    using Sprite = Engine::Handle<Engine::Sprite>;
    using Sound = Engine::Handle<Kavo::Audio::AudioObject>;
    // Points that a flight passes through, in the canvas's world space.
    using Way = std::vector<Engine::Vector3>;

    static void Describe(Engine::Type<UICanvas>& type);

    // The picture on the menus that shows how many of that kind of item there are, or none.
    static Engine::Handle<Engine::SceneObject> GetTargetDisplay(Engine::Handle<ItemSettings> item);
    // Where the menus show that kind of item, also while they are hidden.
    static Engine::Vector3 GetTargetPosition(Engine::Handle<ItemSettings> item);
    // The point that lies over the object on the screen.
    static Engine::Vector3 GetPositionOver(const Engine::SceneObject& object);
    // Where something that stands `room` (in the canvas's units) to either side of and above its point covers none
    // of the object's models on the screen, and stays in the window: just above their top, halfway across, or, with
    // no room there, beside their top. Over the object's position when it has no models.
    static Engine::Vector3 GetPositionAbove(const Engine::SceneObject& object, Engine::Vector2 room);
    // How far on the screen what covers `onScreen` must move, the shortest way, to lie in the window and cover none of
    // the controls that floating words keep clear of; nothing when it does or no way leads clear.
    static Engine::Vector2 ShiftClearOfControls(const Engine::Rect& onScreen);

    // The picture flies on a curve while the text rises from where it set off; through `via`, where it is given, so
    // that it passes clear of what it must not cover.
    static void ShowItemCollectMessage(Sprite sprite, std::string text, Sound sound, Sound endSound,
                                       Engine::Vector3 from, Engine::Vector3 to, Engine::Callback<> onCompleted = {},
                                       Way via = {});
    // A stream of `count` pictures, cut off after two seconds; run it as a job. `onUpdate` runs at each arrival, and
    // `onCompleted` one interval after the last has left.
    static Engine::Coroutine ShowItemsCollectMessage(Sprite sprite, int count, Sound sound, Sound endSound,
                                                     Engine::Vector3 from, Engine::Vector3 to, float interval,
                                                     Engine::Callback<> onUpdate = {},
                                                     Engine::Callback<> onCompleted = {}, Way via = {});
    // Whether a picture of those is still on its way.
    static bool IsAnythingFlying();
    static void ShowSatisfactionMessage(Sprite sprite, std::string text, Engine::Vector3 position);

private:
    void OnAwake() override;
    Engine::SceneObject& Spawn(Engine::Handle<Engine::SceneObject> messageTemplate, Engine::Vector3 position) const;

    Engine::Handle<Engine::SceneObject> collectMessageTemplate;
    Engine::Handle<Engine::SceneObject> satisfactionTemplate;
    // The counters and buttons at the window's edges, which the words of what was collected must not hide.
    std::vector<Engine::Handle<Engine::RectTransform>> keepClearOf;
};

}  // namespace Nestwell::UI
