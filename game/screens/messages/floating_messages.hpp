#pragma once

#include "engine/tween/ease.hpp"
#include "framework/foundation/math/min_max.hpp"
#include "game/screens/messages/ui_canvas.hpp"

namespace Engine {
class CanvasGroup;
class CatmullRomSpline;
class Image;
class Text;
}  // namespace Engine

// What UICanvas takes from the pool. Each returns there when it has faded.
namespace Nestwell::UI::Shared {

class FloatingMessage : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<FloatingMessage>& type);

protected:
    // Fills it in, and places its effect where it is.
    void Appear(UICanvas::Sprite sprite, std::string text);
    void Vanish();
    virtual void OnReturnedToPool() = 0;

    Engine::Handle<Engine::Image> image;
    Engine::Handle<Engine::Text> messageText;

private:
    Engine::Handle<Engine::SceneObject> effect;
};

class UIItemCollectMessage final : public FloatingMessage {
public:
    static void Describe(Engine::Type<UIItemCollectMessage>& type);

    void DropOut(UICanvas::Sprite sprite, std::string text, Engine::Vector3 from, Engine::Vector3 to,
                 UICanvas::Sound collectSound, UICanvas::Sound endSound, Engine::Callback<> onCompleted,
                 UICanvas::Way via = {});

    void Awake() override;

private:
    void OnReturnedToPool() override;
    Engine::CatmullRomSpline FlightPath(Engine::Vector3 from, Engine::Vector3 to, const UICanvas::Way& via) const;
    void Arrive(UICanvas::Sound endSound, Engine::Callback<> onCompleted);
    // Moves the label, before it rises, to where neither it nor its rise hides a counter or a button.
    void KeepWordsClearOfControls();

    // How far the flight bends sideways, in world units.
    Kavo::General::MinMaxFloat curve{-1, 0};
    float messageUpMovement = 100;
    float pathTime = 1;
    Engine::Ease pathEaseType = Engine::Ease::QuadIn;

    Engine::Vector3 initialImagePosition;
    Engine::Vector3 initialLabelPosition;
};

class UISatisfactionMessage final : public FloatingMessage {
public:
    static void Describe(Engine::Type<UISatisfactionMessage>& type);

    void DropOut(UICanvas::Sprite sprite, std::string text);

    void Awake() override;

private:
    void OnReturnedToPool() override;

    UICanvas::Sound defaultSound;

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Nestwell::UI::Shared
